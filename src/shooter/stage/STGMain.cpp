/*
 * Runs one stage, from setting it up to handing its objects back to the pool. `Initialize`
 * prepares the level's data, the player, the spawner and the displays, and the change to Playing
 * sets physics going. From then on each fixed step updates enemies, then bullets, then the player,
 * while the one-second event counts the time and looks for the win. Enemies and bullets join their
 * lists through `Enlist` and leave them in `StepLiving` once dead, or all together in `UnloadFPS`;
 * the set `listed` guards both lists against duplicates.
 */
#include "shooter/stage/STGMain.h"

#include "core/app/App.h"
#include "core/audio/AudioClipHelper.h"
#include "core/helpers/Utils.h"
#include "engine/physics/Physics.h"
#include "fight/display/BossInfoUI.h"
#include "fight/display/ShootMainUI.h"
#include "fight/equipment/EquipSystem.h"
#include "fight/results/GameWinDialog.h"
#include "shooter/abilities/AbilityDataConfig.h"
#include "shooter/effects/GamePool.h"
#include "shooter/enemies/Enemy.h"
#include "shooter/equipment/ESkillUtils.h"
#include "shooter/guns/Bullet.h"
#include "shooter/hazards/Venom.h"
#include "shooter/levels/EnemySpawner.h"
#include "shooter/levels/SpawnerData.h"
#include "shooter/mecha/Player.h"
#include "shooter/pickups/Pickable.h"
#include "shooter/stage/Constant.h"
#include "shooter/stage/GameManager.h"
#include "shooter/stage/STGPool.h"
#include "shooter/values/EntityData.h"
#include "shooter/values/TableRows.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {

KELP_COMPONENT(STGMain);

namespace {

constexpr float SpawnDepth = 3;  // of the strips in which enemies appear
constexpr float BoxDistance = 2; // by which a box lands beyond its carrier

bool TossCoin() {
    return Random::Range(0, 2) == 1;
}

/// From the mecha to a point in one of the four strips round the view.
Vec3 RandomSpawnOffset() {
    const Vec2 corner{Constant::HorRange.y, Constant::VerRange.y};
    // `across` is the axis on which the point lies near the edge, `along` the one on which it may
    // lie anywhere. With `across` 1, y falls between 12.5 and 15.5 and x between -11 and 11; the
    // last toss may turn y negative, which gives the opposite strip.
    const int across = TossCoin() ? 1 : 0, along = 1 - across;
    Vec3 offset{0};
    offset[across] = Random::Range(corner[across] - SpawnDepth, corner[across]);
    offset[along] = Random::Range(-corner[along], corner[along]);
    if (TossCoin()) offset[across] = -offset[across];
    return offset;
}

} // namespace

void STGMain::OnEnable() {
    Variate<GameState>& state = GameManager::Instance().gameState;
    WhileActive(state.onChanged, [this](GameState old, GameState now) { OnGameStateChange(old, now); });
    WhileActive(MessageCenter::Instance().On(Constant::EventOneSecond, this, [this] { OnOneSecond(); }));
}

void STGMain::OnDisable() {
    Physics::SetRunning(true); // the home base moves in the same world
    // Timer callbacks belong to the stage and must not fire after it. The manager is only looked
    // up here, as it may already be gone when the run ends.
    if (GameManager* manager = GameManager::Existing()) manager->ClearTriggers();
}

void STGMain::OnGameStateChange(GameState /*old*/, GameState now) {
    Physics::SetRunning(now == GameState::Playing);
}

void STGMain::Initialize() {
    ESkillUtils::Initialize();
    GetSystem<EquipSystem>().Setup();
    allAwards.clear();
    const int level = App::Instance().Model.GetCurrentLevel().Value();
    currentSpawnerData = &SpawnerDataConfig::Instance().GetLevelSpawnerData(level);
    currentSpawnerData->Initialize();
    // The player comes before the spawner, because `CreateEnemy` places enemies by the player's
    // position.
    CreatePlayer();
    AbilityDataConfig::Instance().SetupAbilityGroup();
    EnemySpawner::Instance().Initialize(*currentSpawnerData);
    ShootMainUI::Instance().Initialize();
    BossInfoUI::Instance().Show(false);

    GameManager& manager = GameManager::Instance();
    manager.relivedTimes = 0;
    playedTime.SetValue(0);
    // In the very first fight the state stays as it is, and `GameInput` sets Playing once the
    // joystick is touched.
    if (manager.hasFinishedTouchTutor.Value()) manager.gameState.SetValue(GameState::Playing);
}

void STGMain::UnloadFPS() {
    if (STGPool* pool = STGPool::Existing()) {
        for (const Ref<Bullet>& bullet : bullets) pool->DestroyEntity(*bullet, bullet->Object());
        for (const Ref<Enemy>& enemy : enemies) pool->DestroyEntity(*enemy, enemy->Object());
    }
    bullets.clear();
    enemies.clear();
    // Cleared along with the lists; an entry left behind would keep `Enlist` from taking that
    // object when the pool hands it out again.
    listed.clear();
    GameManager::Instance().ClearTriggers();
}

void STGMain::ResurgenceGame() {
    currentPlayer->Relive();
}

void STGMain::ClearMoveStates() {
    currentPlayer->ClearMoveState();
    for (const Ref<Enemy>& enemy : enemies) enemy->ClearMoveState();
}

void STGMain::OnFixedStep() {
    // There is no player until `Initialize` has run, though fixed steps may come earlier.
    if (currentPlayer && GameManager::Instance().IsPlaying()) InnerUpdate(Time::Delta());
}

void STGMain::InnerUpdate(float delta) {
    StepLiving(enemies, delta);
    StepLiving(bullets, delta);
    currentPlayer->OnUpdate(delta);
}

template <class T>
void STGMain::StepLiving(std::vector<Ref<T>>& list, float delta) {
    // By index: what a step adds to the list is stepped in the same pass.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->IsLiving()) list[i]->OnUpdate(delta);
    // The dead are removed only after the pass, so indices stay valid while members are stepped.
    // The test for life comes first, so only a dead member loses its entry in `listed`, and the
    // object can be enlisted again later.
    std::erase_if(list, [this](const Ref<T>& member) { return !member->IsLiving() && listed.erase(member.Get()) > 0; });
}

template <class T>
void STGMain::Enlist(std::vector<Ref<T>>& list, T& member) {
    // An object that died and was reused before the sweep is still in the list; a second entry
    // would step it twice in each pass.
    if (listed.insert(&member).second) list.emplace_back(member);
}

void STGMain::OnOneSecond() {
    if (!currentSpawnerData || !GameManager::Instance().IsPlaying()) return;
    // An empty field alone is no win, since more enemies may follow; the spawner's stages must be
    // finished too.
    if (enemies.empty() && currentSpawnerData->IsAllStageDown()) GetDialog<GameWinDialog>().Show();
    playedTime.Add(1);
}

void STGMain::CreatePlayer() {
    const MechaData* mecha = GameManager::GetChoosedMechaData();
    if (!mecha) throw DataError("MechaDataConfig has no row for this fight");
    SceneObject& object = STGPool::Instance().GetEntity(EntityType::Mecha, mecha->entityId);
    object.GetTransform().SetParent(&GetTransform());
    object.SetActive(true);
    currentPlayer = object.Get<Player>();
    currentPlayer->Initialize(mecha->id);
}

Enemy& STGMain::CreateEnemy(int id) {
    SceneObject& object = STGPool::Instance().GetEntity(EntityType::Enemy, RowOf<EnemyDataConfig>(id).entityId);
    object.GetTransform().SetParent(&GetTransform());
    // Player and enemy share this object as parent, so their local positions can be added to
    // directly.
    object.GetTransform().SetLocalPosition(currentPlayer->GetTransform().LocalPosition() + RandomSpawnOffset());
    object.SetActive(true);
    Enemy& enemy = object.Get<Enemy>();
    enemy.Initialize(id);
    Enlist(enemies, enemy);
    return enemy;
}

void STGMain::CreateEnemy(int id, int count) {
    for (int i = 0; i < count; ++i) CreateEnemy(id);
}

// Unlike `CreateEnemy`, this neither activates nor initializes the object, and it returns null
// when the pool has no such bullet.
Bullet* STGMain::CreateBullet(int id) {
    SceneObject* object = nullptr;
    if (!STGPool::Instance().TryGetEntity(EntityType::Bullet, id, object)) return nullptr;
    object->GetTransform().SetParent(&GetTransform());
    Bullet& bullet = object->Get<Bullet>();
    Enlist(bullets, bullet);
    return &bullet;
}

SceneObject* STGMain::Drop(const std::string& name, Vec3 position) {
    SceneObject* object = GamePool::Instance().Create(name);
    if (!object) return nullptr;
    // A pooled drop may still carry the mark of its last pick-up.
    if (Pickable* pickable = object->Find<Pickable>()) pickable->hasPicked = false;
    object->GetTransform().SetParent(&GetTransform());
    object->GetTransform().SetPosition(position);
    return object;
}

void STGMain::CreateDropItems(const Entity& ett) {
    const EnemyData* row = EnemyDataConfig::Instance().GetConfigByID(ett.excelId);
    if (!row) return;
    const Vec3 position = ett.GetTransform().Position();
    if (row->expItemId != 0 && Drop(Format("ExpItem{0}", row->expItemId), position))
        ShootMainUI::Instance().ShowExpPickUpTutor();
    if (row->boxItemId != 0) {
        const Vec3 outwards = Normalized(position - currentPlayer->GetTransform().Position());
        // Puts the box on the far side of its carrier, as seen from the mecha. With the mecha at
        // (0, 0) and the carrier at (3, 4), the direction is (0.6, 0.8) and the box lands at (4.2,
        // 5.6).
        SceneObject* object = Drop(Format("BoxItem{0}", row->boxItemId), position + outwards * BoxDistance);
        if (const BoxItem* box = object ? object->Find<BoxItem>() : nullptr) {
            ShootMainUI::Instance().AddTargetBox(*box);
            AudioClipHelper::Instance().PlayDropBoxBuff();
        }
    }
    // One roll decides whether anything drops, and the toss then picks one of the two, so an enemy
    // never leaves both.
    if (Utils::HasHitted(row->buffRate)) Drop(TossCoin() ? "MagnetItem1" : "LifeItem1", position);
}

void STGMain::CreateVenom(const Enemy& ett) {
    const EnemyData* row = EnemyDataConfig::Instance().GetConfigByID(ett.excelId);
    SceneObject* object = nullptr;
    if (!row || !STGPool::Instance().TryGetEntity(EntityType::Venom, row->venomId, object)) return;
    object->GetTransform().SetParent(&GetTransform());
    object->GetTransform().SetPosition(ett.GetTransform().Position());
    if (Venom* venom = object->Find<Venom>()) venom->Initialize(row->venomHurt);
    // Activated last, when place and damage are already set.
    object->SetActive(true);
}

void STGMain::AddAwards(const std::vector<RewardData>& val, bool clear) {
    if (clear) allAwards.clear();
    allAwards.insert(allAwards.end(), val.begin(), val.end());
}

std::vector<RewardData>& STGMain::GetGameAwards(bool combine) {
    // Combining works on the stored list itself, and the caller gets a reference to it, so changes
    // made there stay.
    if (combine) Utils::CombineAwards(allAwards);
    return allAwards;
}

} // namespace kelp

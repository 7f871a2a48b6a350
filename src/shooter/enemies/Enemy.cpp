/*
 * Runs one enemy from its setup to its death. Initialize readies a pooled enemy for a table row,
 * and OnUpdate then steps its skills, its chase and its bullet ring. Hits arrive through
 * OnTriggerEnter or directly at OnAttack, which shows and records the damage and either ends in
 * Die or applies the lasting effects. Die does everything that needs the enemy's place and state
 * before SetDeathState hands it back to the pool.
 */
#include "shooter/enemies/Enemy.h"

#include "core/audio/AudioClipHelper.h"
#include "core/helpers/Layers.h"
#include "core/helpers/Utils.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "shooter/effects/GameEffect.h"
#include "shooter/effects/GamePool.h"
#include "shooter/effects/GameUIFx.h"
#include "shooter/enemies/CreatureView.h"
#include "shooter/enemies/RingBulletCom.h"
#include "shooter/enemies/Skills.h"
#include "shooter/equipment/ESkillUtils.h"
#include "shooter/guns/AttConfig.h"
#include "shooter/guns/AutoDir.h"
#include "shooter/guns/GunPoint.h"
#include "shooter/hazards/Burning.h"
#include "shooter/levels/SpawnerData.h"
#include "shooter/mecha/Player.h"
#include "shooter/stage/Constant.h"
#include "shooter/stage/InGameStatistics.h"
#include "shooter/stage/STGMain.h"
#include "shooter/stage/STGPool.h"
#include "shooter/values/EntityData.h"
#include "shooter/values/STGUtils.h"

namespace kelp {

KELP_COMPONENT(Enemy);

namespace {

/// How far ahead of the mecha a straggler is put: just out of sight.
constexpr float LeashDistance = Constant::VerRange.y - 3;

/// The equipment skills that feed on kills.
void StartKillSkills(Player& mecha, int killerId) {
    // The first two skills want a kill by the mecha itself, while the others answer to any enemy
    // that dies through Die.
    if (killerId == mecha.id) {
        ESkillUtils::StartingE1S3S6(mecha.bulletHurtConfig);
        ESkillUtils::StartingE5S4(mecha.bulletCapacityConfig);
    }
    ESkillUtils::StartingE19S4S5(mecha.shootSpeedConfig);
    ESkillUtils::StartingE20S4S5(mecha.bulletHurtConfig);
    ESkillUtils::StartingE21S4(mecha);
    ESkillUtils::StartingE22S4S5(mecha.moveSpeedConfig);
    ESkillUtils::StartingE23S4S5(mecha.liveConfig);
}

} // namespace

void Enemy::OnWake() {
    Object().SetLayer(Layers::ENEMY);
    rgdBody = Object().Get<Body>();
    for (const int kind : fixedSkills) AddSkill(kind);
    // The ring is added whatever the enemy's row says; Initialize switches it off when `ringId`
    // has no row.
    ringBulletCompnt = STGMain::AddFunc<RingBulletCom>(*this, "Ring");
}

void Enemy::AddSkill(int kind) {
    switch (kind) {
        case FireBallSkill::Id: skillCompnts.emplace_back(STGMain::AddFunc<FireBallSkill>(*this, "FireBall")); break;
        case BarrageSkill::Id: skillCompnts.emplace_back(STGMain::AddFunc<BarrageSkill>(*this, "Barrage")); break;
        case RadialSkill::Id:
            // Kept twice: in the list for the common setup and update, and by itself because
            // IsForbiddenMoving asks for its laser.
            radialSkill = STGMain::AddFunc<RadialSkill>(*this, "Radial");
            skillCompnts.emplace_back(radialSkill);
            break;
        default: break;
    }
}

void Enemy::OnEnable() {
    Utils::ResetLocalPositionZ(GetTransform());
}

void Enemy::Initialize(int excelid) {
    Entity::Initialize(excelid);
    for (const Ref<SkillBase>& skill : skillCompnts) {
        skill->Initialize(*this);
        skill->SetHostDir(autoDir);
        skill->AddGuns(gunPoints);
    }
    targetEtt = STGMain::Instance().GetPlayer();
    autoDir->SetTraget(&targetEtt->GetTransform());
    // `excelid` must have a row in EnemyDataConfig, as the result is used without a check.
    const EnemyData& row = *EnemyDataConfig::Instance().GetConfigByID(excelid);
    isBoss = row.isBoss;
    autoDir->SetSpeed(row.rotateSpeed);
    InitializeFire(gunPoints, gunDir, Sound(), nullptr, "");
    // Die takes a burn off, but SetDeathState has no such step of its own, so one left from an
    // earlier use ends here.
    ClearBurningHurt();
    ringBulletCompnt->Initialize(row.ringId);
}

void Enemy::OnUpdate(float delta) {
    Entity::OnUpdate(delta);
    // Skills step before Chase, which asks about the laser and so sees its state after this step.
    for (const Ref<SkillBase>& skill : skillCompnts) skill->OnUpdate(delta);
    Chase(delta);
    ringBulletCompnt->OnUpdate(delta);
}

void Enemy::Chase(float delta) {
    const Vec3 target = targetEtt->GetTransform().Position();
    const Vec3 way = target - GetTransform().Position();
    const float speed = IsForbiddenMoving() ? 0 : static_cast<float>(moveSpeedConfig.Value()) * delta;
    // The enemy moves where it faces, not straight at the mecha. The heading is read before the
    // turn, so it curves towards its target at the turning speed of its row.
    const Vec3 facing = GetMoveDir();
    rgdBody->SetVelocity(facing * speed);
    autoDir->SetDir(Normalized(way));
    autoDir->Turn(delta, facing);
    const bool isLeftBehind = std::abs(way.x) > Constant::endRange.x || std::abs(way.y) > Constant::endRange.y;
    // A straggler is moved in front of the mecha rather than removed, so it keeps its life and
    // does not count as a kill. Bosses stay where they are, however far off.
    if (isLeftBehind && !isBoss) GetTransform().SetPosition(target + targetEtt->GetMoveDir() * LeashDistance);
}

// Not a mere question: it also sets how `autoDir` turns, so Chase must call it before Turn for the
// mode to hold in the same step. With a gun target it returns early and leaves the mode as it was.
bool Enemy::IsForbiddenMoving() {
    if (Entity* target = nullptr; TryGetGunTargetCahce(target)) return true;
    if (!radialSkill) return false;
    autoDir->EnableRealistic(radialSkill->IsLaserEnable());
    return radialSkill->IsLaserEnable();
}

Vec3 Enemy::GetMoveDir() const {
    return autoDir->GetDir();
}

void Enemy::ClearMoveState() {
    rgdBody->SetVelocity(Vec3(0));
}

AttConfig Enemy::GetAttConfig() const {
    // A dead enemy gives a blank record, so touching it carries neither its id nor its touch
    // damage.
    return IsLiving() ? AttConfig{.id = id, .basicHurt = touchHurtConfig.Value()} : AttConfig{};
}

void Enemy::OnTriggerEnter(Collider& other) {
    if (const IAttacking* attacker = other.Object().Find<IAttacking>()) OnAttack(attacker->GetAttConfig());
}

void Enemy::OnAttack(const AttConfig& info) {
    if (!IsLiving()) return;
    const Vec3 position = GetTransform().Position();
    // Capped at the life that is left, so the number shown and the statistics hold no excess: a
    // reduced hit of 50 on 30 life counts as 30.
    const int hurt =
        std::min(liveConfig.Value(), STGUtils::GetHurtAfterReductionApply(reductionHurtConfig, info.basicHurt));
    GameEffect::Instance().PlayBulletHitFx(position);
    GameUIFx::Instance().PlayHurtTextFx(position, hurt);
    InGameStatistics::Instance().AddDamage(info.attType, hurt);
    // A deadly hit stops here, since a flash, burn or push would reach an enemy that is already
    // back in the pool.
    if (liveConfig.Cost(hurt)) return Die(info);
    if (view) view->ShowHit();
    AddBurningHurt(STGUtils::GetHurtAfterReductionApply(reductionHurtConfig, info.burnHurt));
    if (info.beatBack >= 1) STGUtils::ApplyBeatBackToTarget(*this, *rgdBody, info.beatBack);
}

void Enemy::Die(const AttConfig& blow) {
    const int killerId = blow.id; // a burn's record goes back to the pool with the burn
    STGMain& stage = STGMain::Instance();
    const Vec3 position = GetTransform().Position();
    // Clearing the burn also tells whether there was one, which AddBurnHurtSuperWeapon needs
    // further down.
    const bool wasBurning = ClearBurningHurt();
    stage.CreateVenom(*this);
    stage.CreateDropItems(*this);
    GameEffect::Instance().PlayEnemyDieFx(position, excelId);
    AudioClipHelper::Instance().PlayEnemyDeath();
    STGUtils::AddBurnHurtSuperWeapon(wasBurning, position);
    // Venom, drops and the death effect come before this, as they read the enemy itself or its row
    // id.
    SetDeathState();
    InGameStatistics& statistics = InGameStatistics::Instance();
    (isBoss ? statistics.killedBosses : statistics.killedEnemies).Add(1);
    StartKillSkills(*stage.GetPlayer(), killerId);
}

void Enemy::SetDeathState() {
    // Keeps a further call from counting a second kill or returning the enemy twice. Die gets here
    // with the life already spent and relies on IsLiving still being true.
    if (!IsLiving()) return;
    STGMain::Instance().GetSpawnerData()->OnKill(1);
    STGPool::Instance().DestroyEntity(*this, Object());
}

void Enemy::AddBurningHurt(int hurt) {
    if (hurt < 1 || burningCompnt) return;
    SceneObject* flames = GamePool::Instance().Create("Burning");
    if (!flames) return;
    burningCompnt = flames->Get<Burning>();
    flames->GetTransform().SetParent(&GetTransform());
    // The callback lets go of the burn when it ends by itself, so that a later hit can light a new
    // one. IfAlive guards it against an enemy that is gone.
    burningCompnt->Initialize(*this, hurt, IfAlive(this, [this] { ClearBurningHurtCb(); }));
}

bool Enemy::ClearBurningHurt() {
    if (!burningCompnt) return false;
    // The field is emptied before Depose, so a callback from there into ClearBurningHurtCb finds
    // nothing left to clear.
    std::exchange(burningCompnt, nullptr)->Depose();
    return true;
}

} // namespace kelp

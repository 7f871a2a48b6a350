/*
 * Sets up the shooter once and then keeps its clocks. Waking opens the saved records and starts a
 * routine that files the templates by name, waits for the pool to fill and only then raises the
 * loaded flag and event. `StartGame` refuses to run before that flag is up. Each frame feeds the
 * one-second tick, which runs in every game state, and the fight timers, which advance only while
 * Playing.
 */
#include "shooter/stage/GameManager.h"

#include "core/app/App.h"
#include "engine/device/SaveStore.h"
#include "engine/scene/Templates.h"
#include "fight/equipment/EquipSystem.h"
#include "shooter/abilities/AbilityDataConfig.h"
#include "shooter/effects/GameEffect.h"
#include "shooter/stage/Constant.h"
#include "shooter/stage/InGameStatistics.h"
#include "shooter/stage/STGMain.h"
#include "shooter/stage/STGPool.h"
#include "shooter/values/EntityData.h"

namespace kelp {

KELP_COMPONENT(GameManager);

namespace {

constexpr const char* TemplateFolder = "GameManager";
/// The templates of which the run has one instance each.
constexpr std::array SharedObjects{"GamePool", "SpriteList", "DecorateList"};
constexpr int NoLevel = -1;

int CurrentLevel() {
    return App::Instance().Model.GetCurrentLevel().Value();
}

/// The weapons 1 to 5 have the rows that follow the tutorial's; any other is carried like the first.
int MechaOfLoadedWeapon() {
    constexpr int FirstWeapon = 1, LastWeapon = 5;
    const EquipPtr weapon = GetSystem<EquipSystem>().GetLoadedEquip(EquipType::Weapon);
    const bool hasOwnRow = weapon && weapon->id >= FirstWeapon && weapon->id <= LastWeapon;
    // With three tutorial rows, weapon 2 gives row 5, while no weapon, or one with id 9, gives row
    // 4 like weapon 1.
    return Constant::TutorLevelCount + (hasOwnRow ? weapon->id : FirstWeapon);
}

} // namespace

bool Trigger::Update(float delta) {
    timeFlow += delta;
    if (timeFlow < totalTime) return false;
    Guarded("a fight timer", [this] { callback(data); });
    return true;
}

void GameManager::HandleAwake() {
    Object().KeepAcrossScenes();
    Initialize();
}

void GameManager::Initialize() {
    hasFinishedTouchTutor.Open(MakeUKey("hasFinishedTouchTutor"));
    hasFinishedExpTutor.Open(MakeUKey("hasFinishedExpTutor"));
    lastLevelOfRecord.Open(MakeUKey("lastLevelOfRecord"), NoLevel);
    currentLevelTimeRecord.Open(MakeUKey("currentLevelTimeRecord"));
    Object().Add<GameEffect>();
    if (!MessageCenter::IsInited()) Object().Add<MessageCenter>();
    AbilityDataConfig::Instance().Initialize();
    StartRoutine(LoadGameRes());
}

Routine GameManager::LoadGameRes() {
    LoadTemplates();
    Routine fillPool = Object().Add<STGPool>().Initialize();
    // Yielding the pool's own routine holds this one until the filling is done.
    co_yield fillPool;
    co_yield Wait::EndOfFrame();
    // The flag goes up before the event, so a listener that asks `IsResourceLoadDown` already gets
    // true.
    IsReourcesLoaded = true;
    MessageCenter::Instance().Emit(Constant::EventResLoadDown);
    Log::Info("Game resources load down.");
}

void GameManager::LoadTemplates() {
    for (SceneObject* original : Templates::InFolder(TemplateFolder))
        if (!templates.emplace(original->Name(), original).second)
            Log::Error("Duplicate template: {0}", original->Name());
    for (const char* name : SharedObjects)
        if (SceneObject* original = nullptr; TryGetTemplate(name, original))
            Instantiate(*original).GetTransform().SetLocalPosition(Vec3(0));
}

bool GameManager::TryGetTemplate(const std::string& nm, SceneObject*& obj) const {
    const auto found = templates.find(nm);
    obj = found == templates.end() ? nullptr : found->second.Get();
    return obj != nullptr;
}

void GameManager::OnDestroy() {
    templates.clear();
    if (SaveStore* store = FindPerRun<SaveStore>()) store->Flush();
}

void GameManager::OnFrame() {
    UpdateTimer1S(Time::Delta());
    UpdateGameTimer(Time::Delta());
}

void GameManager::UpdateTimer1S(float delta) {
    milsecondTimeFlow += delta;
    if (milsecondTimeFlow < 1) return;
    // The surplus over a second is dropped, so a tick comes at most once a frame, and a long frame
    // does not cause several.
    milsecondTimeFlow = 0;
    MessageCenter::Instance().Emit(Constant::EventOneSecond);
}

// Walks a copy of the list, whose shared pointers also keep a timer alive while its own callback
// removes it. The count check skips timers that an earlier callback has removed. Timers added by a
// callback get their first update in the next frame.
void GameManager::UpdateGameTimer(float delta) {
    if (!IsPlaying()) return;
    // A callback may add and remove timers, its own included.
    for (const std::shared_ptr<Trigger>& trigger : std::vector(triggers))
        if (std::ranges::count(triggers, trigger) > 0 && trigger->Update(delta)) std::erase(triggers, trigger);
}

Ref<Trigger> GameManager::AddTrigger(Trigger::Callback cb, float time, std::any data) {
    return *triggers.emplace_back(std::make_shared<Trigger>(std::move(cb), time, std::move(data)));
}

void GameManager::RemoveTrigger(Ref<Trigger> val) {
    std::erase_if(triggers, [removed = val.Get()](const auto& trigger) { return trigger.get() == removed; });
}

bool GameManager::HasFinishLevelTutor() {
    // Levels 1 to 3 are the tutorial, so this turns true once level 4 is unlocked.
    return App::Instance().Model.GetUnlockLevel().Value() > Constant::TutorLevelCount;
}

const MechaData* GameManager::GetChoosedMechaData() {
    // During the tutorial the level's number serves directly as the row's id.
    return MechaDataConfig::Instance().GetConfigByID(HasFinishLevelTutor() ? MechaOfLoadedWeapon() : CurrentLevel());
}

void GameManager::StartGame() {
    if (!IsReourcesLoaded) return Log::Error("Game resources not loaded.");
    InGameStatistics::Instance().StartGame();
    const int level = CurrentLevel();
    Log::Info("Start Level: {0}", level);
    // The best time belongs to one level only, so starting another level resets it, while a retry
    // of the same level keeps it.
    if (lastLevelOfRecord.Value() != level) {
        lastLevelOfRecord.SetValue(level);
        currentLevelTimeRecord.SetValue(0);
    }
    STGMain::Instance().Initialize();
}

} // namespace kelp

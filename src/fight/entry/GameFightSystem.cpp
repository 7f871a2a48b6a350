/*
 * Carries the player into a fight and back home. EnterFightScene resets the result, loads the
 * fight and counts the attempt; GameWin or GameFail then goes through LeaveFight, which claims the
 * awards, starts the way home and reports the kills. `hasLeftFight` ties the two halves together:
 * entering clears it, and the first ending sets it.
 */
#include "fight/entry/GameFightSystem.h"

#include "core/ads/ADMudule.h"
#include "core/analytics/StaticModule.h"
#include "core/app/App.h"
#include "core/audio/AudioClipHelper.h"
#include "core/goods/RewardClaimHandle.h"
#include "core/helpers/Layers.h"
#include "engine/scene/Scene.h"
#include "meta/tasks/TaskSystem.h"
#include "services/ads/ADSystem.h"
#include "shooter/stage/InGameStatistics.h"
#include "shooter/stage/STGMain.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/loading/LoadingSceneDialog.h"

namespace kelp {

namespace {

constexpr float HomeLoadDelay = 1; // seconds

int CurrentLevel() {
    return App::Instance().Model.GetCurrentLevel().Value();
}

} // namespace

void GameFightSystem::Init() {
    // The strings are the names under which the values are saved, so renaming one would leave the
    // player's stored value behind.
    CurrentLevelFightCount.Open("GameFightSystem_CurrentLevelFightCount", 0);
    CurrentLevelIDForFight.Open("GameFightSystem_CurrentLevelIDForFight", 0);
}

void GameFightSystem::EnterFightScene(EnterFightType enterType) {
    Log::Info("EnterFightScene enterType:{0},GetCurrentLevel:{1}", enterType, CurrentLevel());
    ADMudule::HideBanner();
    StaticModule::BeginStage(CurrentLevel());
    AudioClipHelper::Instance().CloseBuildBGM();
    GetDialog<LoadingSceneDialog>().Show(LoadingSceneType::Fight);
    EnterType = enterType;
    ResultType = FightResultType::Null;
    // Reopens the way for one ending; left true, it would make GameWin and GameFail return at
    // once.
    hasLeftFight = false;
    Scene::Current().Load(Scenes::MAIN);
    HandleCurrentLevelFight();
    GetSystem<TaskSystem>().AddFightCount();
}

void GameFightSystem::HandleCurrentLevelFight() {
    // Counts attempts in a row, not in total: three fights at level 4 give 3, one at level 5 gives
    // 1, and going back to level 4 starts at 1 again.
    if (CurrentLevelIDForFight.Value() == CurrentLevel()) return CurrentLevelFightCount.Add(1);
    CurrentLevelIDForFight.SetValue(CurrentLevel());
    CurrentLevelFightCount.SetValue(1);
}

void GameFightSystem::GameWin(const std::vector<RewardData>& awards, bool /*hasShowRewardAD*/) {
    if (hasLeftFight) return;
    InGameStatistics::Instance().playedTime.SetValue(0);
    LeaveFight(FightResultType::Win, awards);
}

void GameFightSystem::GameFail(const std::vector<RewardData>& awards, bool /*hasShowRewardADs*/) {
    if (hasLeftFight) return;
    // The stage may already be gone, in which case the failure is reported with a time of 0.
    const STGMain* stage = STGMain::Existing();
    StaticModule::FailedStage(CurrentLevel(), std::to_string(stage ? stage->playedTime.Value() : 0));
    LeaveFight(FightResultType::Fail, awards);
}

void GameFightSystem::LeaveFight(FightResultType result, const std::vector<RewardData>& awards) {
    // Set before anything is granted, so that a repeated call cannot claim the awards twice.
    hasLeftFight = true;
    ResultType = result;
    HandleFightReward(awards);
    // Only shows the loading screen and starts the timer. The home scene loads after
    // `HomeLoadDelay`, so the kill counts below are read before the fight's scene is replaced.
    EnterBuildScene();
    GetSystem<ADSystem>().ShowInterWhenFightEnd(result == FightResultType::Win ? InsertPos::FightEndWin
                                                                               : InsertPos::FightEndFail);
    HandleFightEndTaskData();
}

void GameFightSystem::HandleFightEndTaskData() {
    const InGameStatistics& statistics = InGameStatistics::Instance();
    GetSystem<TaskSystem>().AddKillEnemyCount(statistics.killedEnemies.Value());
    GetSystem<TaskSystem>().AddKillBossCount(statistics.killedBosses.Value());
}

void GameFightSystem::HandleFightReward(const std::vector<RewardData>& awards) {
    for (const RewardData& award : awards)
        RewardClaimHandle::ClaimReward(award, GetRewardWay::FightReward, false, false);
}

void GameFightSystem::EnterBuildScene() {
    GetDialog<LoadingSceneDialog>().Show(LoadingSceneType::Build);
    RunRoutine(this, DelayLoadBuildScene());
}

Routine GameFightSystem::DelayLoadBuildScene() {
    // Leaves the rest of LeaveFight time to finish before the scene changes.
    co_yield Wait::RealSeconds(HomeLoadDelay);
    Scene::Current().Load(SceneManager::GameStageScene);
}

} // namespace kelp

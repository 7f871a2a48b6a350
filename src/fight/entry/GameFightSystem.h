#pragma once

#include "core/app/KelpSystem.h"
#include "core/goods/RewardData.h"
#include "core/save/PersistenceData.h"
#include "engine/scene/Routine.h"

namespace kelp {

/// DiDong is a burrow, whose win opens the next area; ChuanSongMen is the teleporter's level select.
KELP_ENUM(EnterFightType, Null, FirstStart, DiDong, ChuanSongMen);

/// Null while a fight is running, and before the first.
KELP_ENUM(FightResultType, Null, Win, Fail);

/// The road from the home base into a fight, and back with its awards.
class GameFightSystem : public KelpSystem {
public:
    void Init() override;

    /// Fights the current level, which the caller sets first.
    void EnterFightScene(EnterFightType enterType);
    // Each grants the awards and leads home. A fight ends once: further calls do nothing.
    void GameWin(const std::vector<RewardData>& awards, bool hasShowRewardAD);
    void GameFail(const std::vector<RewardData>& awards, bool hasShowRewardADs);

    // Of the last fight of this run.
    EnterFightType EnterType = EnterFightType::Null;
    FightResultType ResultType = FightResultType::Null;

    PersistenceData<int> CurrentLevelFightCount; // fights started in a row at that level
    PersistenceData<int> CurrentLevelIDForFight;

private:
    void HandleCurrentLevelFight();
    void LeaveFight(FightResultType result, const std::vector<RewardData>& awards);
    static void HandleFightReward(const std::vector<RewardData>& awards);
    static void HandleFightEndTaskData();
    void EnterBuildScene();
    Routine DelayLoadBuildScene();

    bool hasLeftFight = false;
};

} // namespace kelp

#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "core/goods/RewardData.h"

namespace kelp {

KELP_ENUM(TaskType, Daily = 1, Weekly = 2, Achievement = 3);
/// Reach is finished, but not yet claimed.
KELP_ENUM(TaskStateType, InProgress, Reach, Claimed);
KELP_ENUM(TaskAchievementUnlockType, Level = 1);

KELP_ENUM(TaskFinishConditionType, Building = 1, FightEnd = 10, FightWin = 11, FightTime = 12, FightAnyLevel = 13,
          Tech = 20, TalentLevelUp = 30, EquipLevelUp = 40, EquipMerge = 41, EquipGet = 42, ResourcePick = 50,
          ResourcePickToActor = 51, Pay = 60, ShopBuyItem = 61, ShopOpenChest = 62, EnterGame = 70, KillEnemy = 80,
          KillBoss = 81, GetOfflineReward = 90, WatchRewardAD = 100, CostLife = 110, PlayerLevel = 120,
          CostDiamondSum = 130);

/// What finishes a task.
struct TaskFinishConditionData {
    KELP_FIELDS(conditionType, id, value)

    TaskFinishConditionType conditionType = TaskFinishConditionType::Building;
    int id = 0;    // by type: a kind of building, a level, a research step or a quality (0 for any)
    int value = 0; // the target
};

/// What opens a group of achievements.
struct TaskAchievementUnlockData {
    KELP_FIELDS(type, value)

    TaskAchievementUnlockType type = TaskAchievementUnlockType::Level;
    int value = 0; // the fight level that must be unlocked
};

/// A group of achievements, with the reward for claiming them all.
struct TaskAchievementData {
    KELP_FIELDS(id, unlockData, rewards, titleTag)
    int ID() const { return id; }

    bool CheckUnlock() const;

    int id = 0;
    TaskAchievementUnlockData unlockData;
    std::vector<RewardData> rewards;
    TextTag titleTag;
};

/// One task.
struct TaskData {
    KELP_FIELDS(id, type, achievementID, conditionData, rewards, titleTag, desTag)
    int ID() const { return id; }

    /// Its group, or null.
    const TaskAchievementData* GetAchievementData() const;

    int id = 0; // unique across the periods
    TaskType type = TaskType::Daily;
    int achievementID = 0;
    TaskFinishConditionData conditionData;
    std::vector<RewardData> rewards;
    TextTag titleTag; // may be empty
    TextTag desTag;
};

/// The daily, weekly and achievement tasks.
class TaskConfig : public ScriptableConfigGroup<TaskData, TaskConfig> {
public:
    std::vector<const TaskData*> GetDatas(TaskType type) const;
    std::vector<const TaskData*> GetAchievementDatas(int achievementID) const;
};

/// The groups of achievements.
class TaskAchievementConfig : public ScriptableConfigGroup<TaskAchievementData, TaskAchievementConfig> {};

} // namespace kelp

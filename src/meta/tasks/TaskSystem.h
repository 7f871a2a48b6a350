#pragma once

#include <array>

#include "core/app/KelpSystem.h"
#include "meta/tasks/TaskConfig.h"
#include "meta/tasks/TaskModel.h"

namespace kelp {

enum class BuildingType : int;

/// Counts what the player does for the daily, weekly and achievement tasks, says how far each task is, pays it out,
/// and leads the player to where it can be done.
class TaskSystem : public KelpSystem {
public:
    void Init() override;

    // Each adds to the counter of that name in all three periods.
    void AddFightCount() { Count(&TaskModel::FightCount); }
    void AddTalentLevelUpCount() { Count(&TaskModel::TalentLevelUpCount); }
    void AddEquipLevelUpCount() { Count(&TaskModel::EquipLevelUpCount); }
    void AddEquipGetCount() { Count(&TaskModel::EquipGetCount); }
    void AddEquipByQuality(EquipQuality quality);
    void AddEquipMergeCount() { Count(&TaskModel::EquipMergeCount); }
    void AddResourcePickCount() { Count(&TaskModel::ResourcePickCount); }
    void AddResourceToActorPickCount() { Count(&TaskModel::ResourceToActorPickCount); }
    void AddPayCount() { Count(&TaskModel::PayCount); }
    void AddShopBuyItemCount() { Count(&TaskModel::ShopBuyItemCount); }
    void AddShopOpenChestCount() { Count(&TaskModel::ShopOpenChestCount); }
    void AddOpenAppCount() { Count(&TaskModel::OpenAppCount); }
    void AddKillEnemyCount(int count) { Count(&TaskModel::KillEnemyCount, count); }
    void AddKillBossCount(int count) { Count(&TaskModel::KillBossCount, count); }
    void AddGetOfflineRewardCount() { Count(&TaskModel::GetOfflineRewardCount); }
    void AddWatchRewardADCount() { Count(&TaskModel::WatchRewardADCount); }
    void AddLifeUseCount(int count) { Count(&TaskModel::LifeUseCount, count); }
    void AddCostDiamondCount(int count) { Count(&TaskModel::CostDiamondCount, count); }
    /// Counts today as a day played, once.
    void CheckOpenApp();

    /// Null for a value that is no period.
    TaskModel* GetTaskModel(TaskType type);
    TaskStateType GetTaskState(const TaskData& task);
    /// Reach or InProgress, whether claimed or not.
    TaskStateType CheckTaskFinishStatus(const TaskData& task);
    /// From 0 to 1. `nowValue` may pass `maxValue`.
    float GetTaskProgress(const TaskData& task, int& nowValue, int& maxValue);
    /// Achievements count only once their group is unlocked.
    bool CheckTaskCanClaim(TaskType type);
    bool CanClaimTask();

    // Neither tests the state: the screens offer only what can be claimed.
    void HandleClaimTask(const TaskData& task);
    void HandleClaimAchievement(const TaskAchievementData& group);

    void HandleTaskGoTo(const TaskData& task);
    /// Turns the home camera to where that level of the building is paid for, and back.
    void GoToBuilding(BuildingType kind, int level);

    TaskDailyModel DailyModel;
    TaskWeeklyModel WeeklyModel;
    TaskAchievementModel AchievementModel;
    PersistenceData<std::string> LastDayDate; // the last day counted as played
    /// A task was claimed.
    Event<> OnTaskChanged;

private:
    void Count(TaskModel::Counter TaskModel::*counter, int amount = 1);

    const std::array<TaskModel*, 3> allModel{&DailyModel, &WeeklyModel, &AchievementModel};
};

} // namespace kelp

#pragma once

#include <map>

#include "core/save/PersistenceData.h"
#include "fight/equipment/Equip.h"

namespace kelp {

/// What is saved about one period of tasks: its counters, and the tasks claimed in it.
class TaskModel {
public:
    using Counter = PersistenceData<int>;

    virtual ~TaskModel() = default;

    /// Reads the save, and begins a new period if the saved one is over. Nothing else ends a period, so a run that
    /// passes midnight goes on counting into the old one.
    void Load();
    virtual std::string MakeKey(const std::string& name) const { return "TaskModel_" + name; }
    /// Whole seconds until a new period counts: the end of this one, or of the last one reset where a clock set back
    /// is still before it; 0 if none ever does.
    virtual int GetRemainTime() const { return 0; }

    void ResetTaskData();
    bool IsTaskClaimed(int id) const;
    void AddTaskClaimedID(int id);

    PersistenceData<std::string> TaskDate; // of the last reset
    PersistenceData<std::string> TaskClaimedIDStr;
    Counter FightCount;
    Counter TalentLevelUpCount; // completed layers
    Counter EquipLevelUpCount;
    Counter EquipGetCount;
    std::map<EquipQuality, Counter> EquipQualityDatas; // pieces got or merged, by quality
    Counter EquipMergeCount;
    Counter ResourcePickCount;        // blocks picked up
    Counter ResourceToActorPickCount; // the same without batteries and gears
    Counter PayCount;
    Counter ShopBuyItemCount;
    Counter ShopOpenChestCount;
    Counter OpenAppCount; // days played
    Counter KillEnemyCount;
    Counter KillBossCount;
    Counter GetOfflineRewardCount;
    Counter WatchRewardADCount;
    Counter LifeUseCount;
    Counter CostDiamondCount;
    std::vector<int> TaskClaimedIDs;

protected:
    TaskModel() = default;

    virtual void Init() {}
    /// Resets the model if its period is over.
    virtual void CheckTask() {}

private:
    /// Every counter, with the name that it is saved under.
    std::vector<std::pair<std::string, Counter*>> Counters();
    void ReadTaskClaimedID();
    void SaveTaskClaimedID();
};

/// Counts from midnight.
class TaskDailyModel : public TaskModel {
public:
    std::string MakeKey(const std::string& name) const override { return "TaskDailyModel_" + name; }
    int GetRemainTime() const override;

private:
    void CheckTask() override;
};

/// Counts from Monday.
class TaskWeeklyModel : public TaskModel {
public:
    std::string MakeKey(const std::string& name) const override { return "TaskWeeklyModel_" + name; }
    int GetRemainTime() const override;

private:
    void CheckTask() override;
};

/// Counts from the first start, and also keeps the groups whose reward was claimed.
class TaskAchievementModel : public TaskModel {
public:
    std::string MakeKey(const std::string& name) const override { return "TaskAchievementModel_" + name; }

    void AddAchievementClaimedID(int id);
    bool CheckAchievementClaimed(int id) const;
    /// Whether the group has tasks, and all of them are claimed.
    bool CanClaimAchievementtReward(int id) const;

    PersistenceData<std::string> AchievementClaimedIDStr;
    std::vector<int> AchievementClaimedIDs;

private:
    void Init() override;
    void ReadAchievementClaimedID();
    void SaveAchievementClaimedID();
};

} // namespace kelp

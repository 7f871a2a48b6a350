#pragma once

#include "core/app/KelpSystem.h"
#include "core/goods/BuildingType.h"
#include "core/save/PersistenceData.h"
#include "meta/newplayer/NewPlayerTaskConfig.h"

namespace kelp {

/// Says how far the new player's tasks are, and pays them out. It reads the game's progress as it stands, and saves
/// only which tasks were claimed.
class NewPlayerTaskSystem : public KelpSystem {
public:
    using Tasks = std::vector<const NewPlayerTaskData*>;

    void Init() override;

    NewPlayerTaskStatus GetTaskStatus(const NewPlayerTaskData& task) const;
    bool CheckTaskUnlockStatus(const NewPlayerTaskData& task) const;
    static bool CheckTaskFinishStatus(const NewPlayerTaskData& task);
    /// Of the last finish condition. It may pass 1.
    static float GetTaskProgress(const NewPlayerTaskData& task, int& nowValue, int& maxValue);
    /// The same as both numbers, "6/25", for the list and for the line on the home display alike.
    static std::string GetProgressText(const NewPlayerTaskData& task);

    // In table order.
    Tasks GetCanShowTaskDatas() const { return TasksIn({NewPlayerTaskStatus::Unlock, NewPlayerTaskStatus::Finish}); }
    Tasks GetUnlockTaskDatas() const { return TasksIn({NewPlayerTaskStatus::Unlock}); }
    Tasks GetFinishTaskDatas() const { return TasksIn({NewPlayerTaskStatus::Finish}); }
    /// The goal that the home display's line shows: the first open task, else the first that waits for its claim.
    const NewPlayerTaskData* GetNowTaskData() const;
    /// The building at which the player is to do what is left of the task: that of the first finish condition that
    /// does not hold yet, when it is a building's level or research, which is done at the lab.
    static std::optional<BuildingType> FindPlaceToDo(const NewPlayerTaskData& task);

    /// Pays a task once. The screen offers only finished ones.
    void HandleClaimTaskReward(const NewPlayerTaskData& task, bool isDouble);
    /// Leads to the place of the first finish condition, as the go-to of a daily task does.
    static void HandleGoTo(const NewPlayerTaskData& task);
    void TriggerTask() { OnTaskChanged.Raise(); }

    /// A task was claimed.
    Event<> OnTaskChanged;

private:
    Tasks TasksIn(std::initializer_list<NewPlayerTaskStatus> statuses) const;
    bool IsClaimed(const NewPlayerTaskData& task) const;
    void ReadClaimTaskIDData();
    void SaveClaimTaskIDData();

    PersistenceData<std::string> ClaimTaskIDStr;
    std::vector<int> claimTaskIDs;
};

} // namespace kelp

#pragma once

#include "meta/tasks/screens/TaskEntry.h"

namespace kelp {

struct TaskAchievementData;

/// The heading of a group of achievements.
class TaskAchievementTitleEntry : public Component {
public:
    KELP_FIELDS(textTitle)

    void Init(const TaskAchievementData& group);

    const TaskAchievementData* Data = nullptr;

private:
    Ref<Text> textTitle;
};

/// The reward for claiming every task of a group: locked, in progress, claimable or claimed.
class TaskAchievementRewardEntry : public Component {
public:
    KELP_FIELDS(lockObj, doneObj, undoneObj, btnClaim, rewardRoot, rewardEntry)

    void Init(const TaskAchievementData& group, const TaskRewardEntry::ClickAction& onClickReward);
    void Refresh();

    const TaskAchievementData* Data = nullptr;

private:
    void OnEnable() override;
    void ClickClaim();

    Ref<SceneObject> lockObj;
    Ref<SceneObject> doneObj;
    Ref<SceneObject> undoneObj;
    Ref<Button> btnClaim;
    Ref<Transform> rewardRoot;
    Ref<TaskRewardEntry> rewardEntry; // copied for each reward
    std::vector<Ref<TaskRewardEntry>> allRewardEntrys;
};

/// The page of achievements: for each group its heading, its reward and its unclaimed tasks.
class TaskAchievementPanel : public Component {
public:
    KELP_FIELDS(entryRoot, titleEntry, rewardEntry, taskEntry, redPoint)

    /// Builds the rows anew.
    void Init(const TaskRewardEntry::ClickAction& onClickReward, const TaskEntry::GoToAction& onClickGoTo);
    void Refresh();

private:
    void OnEnable() override;
    void Clear();

    Ref<Transform> entryRoot;
    // Copied for each row.
    Ref<TaskAchievementTitleEntry> titleEntry;
    Ref<TaskAchievementRewardEntry> rewardEntry;
    Ref<TaskEntry> taskEntry;
    Ref<SceneObject> redPoint;
    std::vector<Ref<TaskAchievementTitleEntry>> allTitleEntrys;
    std::vector<Ref<TaskAchievementRewardEntry>> allRewardEntrys;
    std::vector<Ref<TaskEntry>> allTaskEntrys;
};

} // namespace kelp

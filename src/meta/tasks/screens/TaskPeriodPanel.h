#pragma once

#include "meta/tasks/TaskConfig.h"
#include "meta/tasks/screens/TaskEntry.h"

namespace kelp {

/// The page of the tasks of a period that ends: their rows, the claimed ones last, and the time that is left.
class TaskPeriodPanel : public Component {
public:
    KELP_FIELDS(entryRoot, taskEntry, textTime, redPoint)

    /// Builds the rows the first time.
    void Init(const TaskRewardEntry::ClickAction& onClickReward, const TaskEntry::GoToAction& onClickGoTo);
    void Refresh();
    void RefreshTime();

private:
    virtual TaskType Period() const = 0;
    void OnEnable() override;

    Ref<Transform> entryRoot;
    Ref<TaskEntry> taskEntry; // copied for each task
    Ref<Text> textTime;
    Ref<SceneObject> redPoint;
    std::vector<Ref<TaskEntry>> allTaskEntrys;
};

/// Today's tasks.
class TaskDailyPanel : public TaskPeriodPanel {
    TaskType Period() const override { return TaskType::Daily; }
};

/// This week's tasks.
class TaskWeeklyPanel : public TaskPeriodPanel {
    TaskType Period() const override { return TaskType::Weekly; }
};

} // namespace kelp

/*
 * Declares the dialog that holds the three task pages. Callers use Show, which fills the pages and
 * opens it; the private handlers then answer tab changes, go-to clicks and frames.
 */
#pragma once

#include "core/time/WallInterval.h"
#include "ui/dialogs/Dialog.h"

namespace kelp {

// Declarations are enough here, as the header uses these types only in Ref and by reference.
class TaskAchievementPanel;
class TaskDailyPanel;
class TaskRewardDesUI;
class TaskWeeklyPanel;
class ToggleGroup;
struct TaskData;

/// The daily, weekly and achievement tasks, each under a tab.
class TaskDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, rewardDesUI, taskPanelObjs, taskToggleGroup, taskDailyPanel, taskWeeklyPanel,
                     taskAchievementPanel, taskEntryRoots)

    void Show();

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnToggleChange(int index);
    void ClickGoTo(const TaskData& task);
    void ShowEntries(bool isShown);

    Ref<TaskRewardDesUI> rewardDesUI;
    std::vector<Ref<SceneObject>> taskPanelObjs; // in the order of the tabs
    Ref<ToggleGroup> taskToggleGroup;
    Ref<TaskDailyPanel> taskDailyPanel;
    Ref<TaskWeeklyPanel> taskWeeklyPanel;
    Ref<TaskAchievementPanel> taskAchievementPanel;
    // Switched apart from the pages, so that rows can stay hidden while their page is already
    // active.
    std::vector<Ref<SceneObject>> taskEntryRoots;
    // Spares the countdowns a renewal in every frame.
    WallInterval countdownInterval{1};
};

} // namespace kelp

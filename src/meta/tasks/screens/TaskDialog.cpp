/*
 * Opens the task screen and runs its tabs and countdowns. Show hides the roots of the rows, builds
 * all three pages, picks the first tab and only then activates the dialog; OnEnable brings the
 * rows back after ListRowsDelay. While it is open, OnFrame renews the remaining time of the daily
 * and weekly pages.
 */
#include "meta/tasks/screens/TaskDialog.h"

#include "core/analytics/StaticModule.h"
#include "engine/canvas/Button.h"
#include "engine/tween/Animator.h"
#include "meta/tasks/TaskSystem.h"
#include "meta/tasks/screens/ListRows.h"
#include "meta/tasks/screens/TaskAchievementPanel.h"
#include "meta/tasks/screens/TaskPeriodPanel.h"
#include "meta/tasks/screens/TaskRewardDesUI.h"
#include "ui/toggles/ToggleGroup.h"

namespace kelp {

KELP_COMPONENT(TaskDialog);

void TaskDialog::Show() {
    ShowEntries(false);
    const auto goTo = [this](const TaskData& task) { ClickGoTo(task); }; // the rows end with this screen
    taskDailyPanel->Init(rewardDesUI->ShowOnTap(), goTo);
    taskWeeklyPanel->Init(rewardDesUI->ShowOnTap(), goTo);
    taskAchievementPanel->Init(rewardDesUI->ShowOnTap(), goTo);
    taskToggleGroup->Init(0);
    // Sets the first page directly, because the toggle event is only subscribed to in OnEnable.
    OnToggleChange(0);
    Activate();
    StaticModule::TaskOpen();
}

void TaskDialog::OnEnable() {
    WhileActive(taskToggleGroup->OnToggleChange, [this](int index) { OnToggleChange(index); });
    Delay(ListRowsDelay, [this] { ShowEntries(true); });
}

void TaskDialog::OnFrame() {
    if (!countdownInterval.HasPassed()) return;
    taskDailyPanel->RefreshTime();
    taskWeeklyPanel->RefreshTime();
}

void TaskDialog::OnToggleChange(int index) {
    // Shows one page and hides the others: index 1 leaves only the second visible.
    for (int i = 0; i < std::ssize(taskPanelObjs); ++i) taskPanelObjs[i]->SetActive(i == index);
}

void TaskDialog::ClickGoTo(const TaskData& task) {
    DeactivateDirectly();
    GetSystem<TaskSystem>().HandleTaskGoTo(task);
}

void TaskDialog::ShowEntries(bool isShown) {
    for (const Ref<SceneObject>& root : taskEntryRoots) root->SetActive(isShown);
}

} // namespace kelp

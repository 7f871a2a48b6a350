/*
 * Registers the pictures of the task, newcomer and check-in dialogs. The task pictures share one
 * mixture of progress and claims, then tap a reward or a tab to choose what is seen.
 */
#include "gallery/Gallery.h"
#include "meta/checkin/CheckInDialog.h"
#include "meta/newplayer/NewPlayerTaskDialog.h"
#include "meta/newplayer/NewPlayerTaskSystem.h"
#include "meta/tasks/TaskSystem.h"
#include "meta/tasks/screens/TaskDialog.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {
namespace {

// Progress is added before the dialog opens. The last weekly task is only marked as claimed by its
// id, which gives a claimed row without paying out its reward here.
void ShowTasksInEveryState() {
    TaskSystem& tasks = GetSystem<TaskSystem>();
    tasks.AddKillEnemyCount(3200);
    tasks.AddFightCount();
    tasks.AddKillBossCount(5);
    tasks.WeeklyModel.AddTaskClaimedID(TaskConfig::Instance().GetDatas(TaskType::Weekly).back()->id);
    GetDialog<TaskDialog>().Show();
}

} // namespace

KELP_GALLERY(TaskDialog, "mid") {
    ShowTasksInEveryState();
    script.Run("tap Daily/TaskRow[4]/Undone/Rewards/Reward");
}

KELP_GALLERY(TaskDialog_Weekly, "mid") {
    ShowTasksInEveryState();
    script.Run("tap WeeklyTab");
}

KELP_GALLERY(TaskDialog_Achievements, "mid") {
    ShowTasksInEveryState();
    script.Run("tap AchievementTab");
}

KELP_GALLERY(NewPlayerTaskDialog, "mid") {
    NewPlayerTaskSystem& line = GetSystem<NewPlayerTaskSystem>();
    // Claims the tasks with ids up to 15 in the config's order and leaves 16 as the first one
    // open.
    for (const NewPlayerTaskData& task : NewPlayerTaskConfig::Instance().All())
        if (task.IntID < 16) line.HandleClaimTaskReward(task, false); // up to the Mecha Bay
    // Lets whatever the claims set off play out before the dialog is shown.
    script.Run("wait 3");
    GetDialog<NewPlayerTaskDialog>().Show();
}

KELP_GALLERY(CheckInDialog, "finished") {
    GetDialog<CheckInDialog>().Show();
}

} // namespace kelp

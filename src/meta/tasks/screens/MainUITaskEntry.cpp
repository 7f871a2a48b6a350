/*
 * Shows a red dot while a task can be claimed. The dot is worked out on enabling, after each
 * claimed task and at intervals, because adding to a counter raises no OnTaskChanged.
 */
#include "meta/tasks/screens/MainUITaskEntry.h"

#include "engine/scene/SceneObject.h"
#include "meta/tasks/TaskSystem.h"

namespace kelp {

KELP_COMPONENT(MainUITaskEntry);

void MainUITaskEntry::OnEnable() {
    TaskSystem& tasks = GetSystem<TaskSystem>();
    // Comes before the dot is worked out, since the day counted here may finish a task.
    tasks.CheckOpenApp();
    checkInterval.Restart();
    RefreshRedPoint();
    WhileActive(tasks.OnTaskChanged, [this] { RefreshRedPoint(); });
}

void MainUITaskEntry::OnFrame() {
    if (checkInterval.HasPassed()) RefreshRedPoint();
}

void MainUITaskEntry::RefreshRedPoint() {
    taskRedPoint->SetActive(GetSystem<TaskSystem>().CanClaimTask());
}

} // namespace kelp

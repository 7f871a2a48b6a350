#include "meta/tasks/screens/TaskPeriodPanel.h"

#include "core/time/DataFormater.h"
#include "engine/canvas/Text.h"
#include "meta/tasks/TaskSystem.h"
#include "meta/tasks/screens/ListRows.h"

namespace kelp {

KELP_COMPONENT(TaskDailyPanel);
KELP_COMPONENT(TaskWeeklyPanel);

void TaskPeriodPanel::OnEnable() {
    WhileActive(GetSystem<TaskSystem>().GetTaskModel(Period())->TaskClaimedIDStr.OnValueChange, [this] { Refresh(); });
}

void TaskPeriodPanel::Init(const TaskRewardEntry::ClickAction& onClickReward,
                           const TaskEntry::GoToAction& onClickGoTo) {
    if (allTaskEntrys.empty()) {
        taskEntry->Object().SetActive(false);
        for (const TaskData* task : TaskConfig::Instance().GetDatas(Period()))
            AddRow(allTaskEntrys, *taskEntry, *entryRoot).Init(*task, onClickReward, onClickGoTo);
    }
    Refresh();
    RefreshTime();
}

void TaskPeriodPanel::Refresh() {
    for (const Ref<TaskEntry>& row : allTaskEntrys) {
        row->Refresh();
        if (row->IsClaimed()) row->GetTransform().SetSiblingIndex(entryRoot->ChildCount() - 1);
    }
    redPoint->SetActive(GetSystem<TaskSystem>().CheckTaskCanClaim(Period()));
}

void TaskPeriodPanel::RefreshTime() {
    textTime->SetText(DataFormater::ToTimeString(GetSystem<TaskSystem>().GetTaskModel(Period())->GetRemainTime()));
}

} // namespace kelp

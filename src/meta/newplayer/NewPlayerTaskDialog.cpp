/*
 * Builds the list of open and finished tasks anew at each Show, by copying a template row. The
 * rows call back here for a claim or a go-to, and both are passed to NewPlayerTaskSystem. No row
 * is added between two Shows, so a task that opens meanwhile appears the next time.
 */
#include "meta/newplayer/NewPlayerTaskDialog.h"

#include "core/analytics/StaticModule.h"
#include "engine/canvas/Button.h"
#include "engine/tween/Animator.h"
#include "meta/newplayer/NewPlayerTaskEntry.h"
#include "meta/newplayer/NewPlayerTaskSystem.h"
#include "meta/tasks/screens/ListRows.h"
#include "meta/tasks/screens/TaskRewardDesUI.h"

namespace kelp {

KELP_COMPONENT(NewPlayerTaskDialog);

void NewPlayerTaskDialog::Show() {
    taskEntry->Object().SetActive(false);
    DestroyRows(allTaskEntrys);
    // The rows end with this screen.
    const auto claim = [this](const NewPlayerTaskData& task, bool isDouble) { HandleClaim(task, isDouble); };
    const auto goTo = [this](const NewPlayerTaskData& task) { HandleGoTo(task); };
    for (const NewPlayerTaskData* task : GetSystem<NewPlayerTaskSystem>().GetCanShowTaskDatas())
        AddRow(allTaskEntrys, *taskEntry, *entryRoot).Refresh(*task, claim, goTo, rewardDesUI->ShowOnTap());
    // Hidden before Activate, because OnEnable shows the rows only after its delay.
    entryRoot->Object().SetActive(false);
    Activate();
    StaticModule::TaskNewPlayerShowDialog();
}

void NewPlayerTaskDialog::OnEnable() {
    Delay(ListRowsDelay, [this] { entryRoot->Object().SetActive(true); });
}

void NewPlayerTaskDialog::HandleClaim(const NewPlayerTaskData& task, bool isDouble) {
    GetSystem<NewPlayerTaskSystem>().HandleClaimTaskReward(task, isDouble);
    // The row passes on the task it points to, so comparing addresses finds it. It is hidden
    // rather than destroyed, as the call comes from that row.
    for (const Ref<NewPlayerTaskEntry>& row : allTaskEntrys)
        if (row->TaskData == &task) row->Object().SetActive(false);
}

void NewPlayerTaskDialog::HandleGoTo(const NewPlayerTaskData& task) {
    NewPlayerTaskSystem::HandleGoTo(task);
    DeactivateDirectly();
}

} // namespace kelp

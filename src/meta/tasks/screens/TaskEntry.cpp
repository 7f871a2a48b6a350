/*
 * Fills the row of one task and handles its two buttons. Init binds the task and makes the reward
 * copies for both looks, but sets no text or state, so a Refresh has to follow. Refresh asks
 * TaskSystem for the state and switches the parts of the row to match.
 */
#include "meta/tasks/screens/TaskEntry.h"

#include "core/time/DataFormater.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "meta/tasks/TaskSystem.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_COMPONENT(TaskEntry);

void TaskEntry::OnEnable() {
    WhileActive(btnClaim->OnClick, [this] { ClickClaim(); });
    WhileActive(btnGo->OnClick, [this] { ClickGo(); });
}

void TaskEntry::Init(const TaskData& task, const TaskRewardEntry::ClickAction& onClickReward, GoToAction goTo) {
    // Only the address is kept, so the task must outlive the row.
    Data = &task;
    onClickGoTo = std::move(goTo);
    allUndoneRewards = undoneRewardPerfabEntry->CopyFor(task.rewards, *undoneRewardRoot, onClickReward);
    allDoneRewards = doneRewardPerfabEntry->CopyFor(task.rewards, *doneRewardRoot, onClickReward);
}

bool TaskEntry::IsClaimed() const {
    return GetSystem<TaskSystem>().GetTaskState(*Data) == TaskStateType::Claimed;
}

void TaskEntry::Refresh() {
    // The texts too, since a row that is kept between openings may outlast a change of language.
    if (!Data->titleTag.empty())
        for (const Ref<Text>& text : textTitles) text->SetText(LocalizationManager::GetTextByTag(Data->titleTag));
    for (const Ref<Text>& text : textDess) text->SetText(LocalizationManager::GetTextByTag(Data->desTag));

    const TaskStateType state = GetSystem<TaskSystem>().GetTaskState(*Data);
    const bool isClaimed = state == TaskStateType::Claimed;
    // Both sets are renewed although one look shows at a time, so neither is out of date when the
    // looks change.
    for (const Ref<TaskRewardEntry>& reward : allUndoneRewards) reward->Refresh(isClaimed);
    for (const Ref<TaskRewardEntry>& reward : allDoneRewards) reward->Refresh(isClaimed);
    RefreshProgress();
    // In progress shows the bar and the go button, and Reach shows the claim button alone. Claimed
    // turns all three off and swaps undonePanel for donePanel.
    progressPanelObj->SetActive(state == TaskStateType::InProgress);
    btnClaim->Object().SetActive(state == TaskStateType::Reach);
    btnGo->Object().SetActive(state == TaskStateType::InProgress);
    undonePanel->SetActive(!isClaimed);
    donePanel->SetActive(isClaimed);
}

void TaskEntry::RefreshProgress() {
    int now = 0;
    int max = 0;
    // This call also fills now and max, so it must come before the text.
    progressImg->SetFillAmount(GetSystem<TaskSystem>().GetTaskProgress(*Data, now, max));
    // Times are formatted as such; other conditions give plain numbers, which may read 12/10 since
    // now isn't cut to the target.
    textProgress->SetText(Data->conditionData.conditionType == TaskFinishConditionType::FightTime
                              ? DataFormater::ToTimeString(now) + "/" + DataFormater::ToTimeString(max)
                              : Format("{0}/{1}", now, max));
}

void TaskEntry::ClickClaim() {
    GetSystem<TaskSystem>().HandleClaimTask(*Data);
    // Redraws the row whatever its owner listens to. In the achievement panel this comes on top of
    // the refresh that the changed save sets off.
    Refresh();
}

} // namespace kelp

/*
 * Builds the page of achievements and keeps it in step with the save. The panel's Init removes the
 * old rows, adds those of each group in turn under one root, and ends with a Refresh, which sets
 * what the rows show of their state. Claims go through TaskSystem into the achievement model, and
 * the panel answers the change of its saved texts by refreshing every row. The rows keep pointers
 * to the groups they are given, so these must outlive them.
 */
#include "meta/tasks/screens/TaskAchievementPanel.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "meta/tasks/TaskSystem.h"
#include "meta/tasks/screens/ListRows.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_COMPONENT(TaskAchievementTitleEntry);
KELP_COMPONENT(TaskAchievementRewardEntry);
KELP_COMPONENT(TaskAchievementPanel);

namespace {

TaskAchievementModel& Achievements() {
    return GetSystem<TaskSystem>().AchievementModel;
}

} // namespace

void TaskAchievementTitleEntry::Init(const TaskAchievementData& group) {
    Data = &group;
    textTitle->SetText(LocalizationManager::GetTextByTag(group.titleTag));
}

void TaskAchievementRewardEntry::OnEnable() {
    WhileActive(btnClaim->OnClick, [this] { ClickClaim(); });
}

void TaskAchievementRewardEntry::Init(const TaskAchievementData& group,
                                      const TaskRewardEntry::ClickAction& onClickReward) {
    Data = &group;
    allRewardEntrys = rewardEntry->CopyFor(group.rewards, *rewardRoot, onClickReward);
}

void TaskAchievementRewardEntry::Refresh() {
    const bool isUnlocked = Data->CheckUnlock();
    const bool isComplete = Achievements().CanClaimAchievementtReward(Data->id);
    const bool isClaimed = Achievements().CheckAchievementClaimed(Data->id);
    // An unlocked group with an unclaimed task shows undoneObj; once all its tasks are claimed,
    // the button takes its place; after the claim only doneObj is left.
    lockObj->SetActive(!isUnlocked);
    undoneObj->SetActive(isUnlocked && !isComplete);
    btnClaim->Object().SetActive(isUnlocked && isComplete && !isClaimed);
    doneObj->SetActive(isClaimed);
    for (const Ref<TaskRewardEntry>& reward : allRewardEntrys) reward->Refresh(isClaimed);
}

void TaskAchievementRewardEntry::ClickClaim() {
    // Needs no refresh of its own: the claim changes AchievementClaimedIDStr, which the panel
    // watches.
    GetSystem<TaskSystem>().HandleClaimAchievement(*Data);
}

void TaskAchievementPanel::OnEnable() {
    // Claiming a task can complete its group, so the reward rows must follow this text as well as
    // their own.
    WhileActive(Achievements().TaskClaimedIDStr.OnValueChange, [this] { Refresh(); });
    WhileActive(Achievements().AchievementClaimedIDStr.OnValueChange, [this] { Refresh(); });
}

void TaskAchievementPanel::Init(const TaskRewardEntry::ClickAction& onClickReward,
                                const TaskEntry::GoToAction& onClickGoTo) {
    Clear();
    for (const TaskAchievementData& group : TaskAchievementConfig::Instance().All()) {
        AddRow(allTitleEntrys, *titleEntry, *entryRoot).Init(group);
        AddRow(allRewardEntrys, *rewardEntry, *entryRoot).Init(group, onClickReward);
        // A locked group, or one whose reward is claimed, gets only its heading and reward.
        // Refresh adds no rows, so a group unlocked later gets its task rows at the next Init.
        if (!group.CheckUnlock() || Achievements().CheckAchievementClaimed(group.id)) continue;
        for (const TaskData* task : TaskConfig::Instance().GetAchievementDatas(group.id))
            AddRow(allTaskEntrys, *taskEntry, *entryRoot).Init(*task, onClickReward, onClickGoTo);
    }
    Refresh();
}

void TaskAchievementPanel::Clear() {
    // The originals would otherwise show as extra rows; AddRow switches on each copy it makes.
    titleEntry->Object().SetActive(false);
    rewardEntry->Object().SetActive(false);
    taskEntry->Object().SetActive(false);
    DestroyRows(allTitleEntrys);
    DestroyRows(allRewardEntrys);
    DestroyRows(allTaskEntrys);
}

void TaskAchievementPanel::Refresh() {
    for (const Ref<TaskAchievementRewardEntry>& row : allRewardEntrys) row->Refresh();
    for (const Ref<TaskEntry>& row : allTaskEntrys) {
        row->Refresh();
        // A claimed row is only hidden. It stays in allTaskEntrys until the next Clear.
        row->Object().SetActive(!row->IsClaimed()); // only unlocked groups have rows
    }
    redPoint->SetActive(GetSystem<TaskSystem>().CheckTaskCanClaim(TaskType::Achievement));
}

} // namespace kelp

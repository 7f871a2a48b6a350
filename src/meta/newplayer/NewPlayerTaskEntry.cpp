/*
 * Draws one row of the new player's task list and turns its buttons into the callbacks given by
 * the list. Refresh must run before a tap, since it sets the task that the clicks dereference. The
 * row pays nothing itself: it calls the claim action, with a flag for the doubled reward.
 */
#include "meta/newplayer/NewPlayerTaskEntry.h"

#include "core/ads/ADMudule.h"
#include "core/analytics/StaticModule.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "meta/newplayer/NewPlayerTaskSystem.h"
#include "meta/tasks/screens/ListRows.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_COMPONENT(NewPlayerTaskEntry);

void NewPlayerTaskEntry::OnEnable() {
    WhileActive(btnClaim->OnClick, [this] { ClickClaim(); });
    WhileActive(btnClaimDouble->OnClick, [this] { ClickClaimDouble(); });
    WhileActive(btnGoTo->OnClick, [this] { ClickGoTo(); });
}

void NewPlayerTaskEntry::Refresh(const NewPlayerTaskData& task, ClaimAction claimCallBack, GoToAction gotoCallBack,
                                 const TaskRewardEntry::ClickAction& clickRewardEntryCallBack) {
    TaskData = &task;
    claimAction = std::move(claimCallBack);
    gotoAction = std::move(gotoCallBack);
    const NewPlayerTaskStatus status = GetSystem<NewPlayerTaskSystem>().GetTaskStatus(task);
    const bool isFinished = status == NewPlayerTaskStatus::Finish;
    icon->SetSprite(task.icon);
    textDes->SetText(LocalizationManager::GetTextByTag(task.desTag));
    RefreshProgress(isFinished);
    // A locked or claimed task gets none of the three buttons.
    btnClaim->Object().SetActive(isFinished);
    btnClaimDouble->Object().SetActive(isFinished);
    btnGoTo->Object().SetActive(status == NewPlayerTaskStatus::Unlock);
    // Without this, a second Refresh would leave the old copies beside the new ones.
    DestroyRows(allRewardEntrys);
    allRewardEntrys = rewardEntry->CopyFor(task.rewards, *rewardRoot, clickRewardEntryCallBack);
    if (isFinished) StaticModule::TaskNewPlayerFinish(std::to_string(task.IntID));
}

void NewPlayerTaskEntry::RefreshProgress(bool isFinished) {
    int now = 0;
    int max = 0;
    const float fraction = NewPlayerTaskSystem::GetTaskProgress(*TaskData, now, max);
    // A finished task gets a full bar whatever its last condition gives: 30 of 25 would be 1.2,
    // and a target of 0 would be 0.
    imgProgress->SetFillAmount(isFinished ? 1 : fraction);
    textProgress->SetText(NewPlayerTaskSystem::GetProgressText(*TaskData));
}

void NewPlayerTaskEntry::ClickClaimDouble() {
    // The ad answers later, when the row may be gone, so IfAlive ties the callback to the row. If
    // isWatched is false, nothing is claimed.
    ADMudule::ShowRewardedAd(std::string(EnumName(RewardPos::NewPlayerTask)), IfAlive(this, [this](bool isWatched) {
                                 if (isWatched) Invoke(claimAction, *TaskData, true);
                             }));
}

} // namespace kelp

#pragma once

#include "meta/tasks/screens/TaskRewardEntry.h"

namespace kelp {

struct NewPlayerTaskData;

/// The row of a new player's task: its go-to until it is finished, then its claim, plain or doubled by an ad.
class NewPlayerTaskEntry : public Component {
public:
    KELP_FIELDS(icon, textDes, imgProgress, textProgress, btnClaim, btnClaimDouble, btnGoTo, rewardRoot, rewardEntry)

    using ClaimAction = std::function<void(const NewPlayerTaskData&, bool isDouble)>;
    using GoToAction = std::function<void(const NewPlayerTaskData&)>;

    void Refresh(const NewPlayerTaskData& task, ClaimAction claimCallBack, GoToAction gotoCallBack,
                 const TaskRewardEntry::ClickAction& clickRewardEntryCallBack);

    const NewPlayerTaskData* TaskData = nullptr;

private:
    void OnEnable() override;
    void RefreshProgress(bool isFinished);
    void ClickClaim() { Invoke(claimAction, *TaskData, false); }
    void ClickClaimDouble();
    void ClickGoTo() { Invoke(gotoAction, *TaskData); }

    Ref<Image> icon;
    Ref<Text> textDes;
    Ref<Image> imgProgress;
    Ref<Text> textProgress;
    Ref<Button> btnClaim;
    Ref<Button> btnClaimDouble;
    Ref<Button> btnGoTo;
    Ref<Transform> rewardRoot;
    Ref<TaskRewardEntry> rewardEntry; // copied for each reward
    ClaimAction claimAction;
    GoToAction gotoAction;
    std::vector<Ref<TaskRewardEntry>> allRewardEntrys;
};

} // namespace kelp

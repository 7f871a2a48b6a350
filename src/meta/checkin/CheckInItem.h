#pragma once

#include "meta/checkin/CheckInConfig.h"
#include "ui/rewards/RewardEntry.h"

namespace kelp {

/// A numbered day of the check-in screen, in one of three looks. Its button belongs to the unlocked look.
class CheckInItem : public Component {
public:
    KELP_FIELDS(_lockPanel, _unlockPanel, _claimedPanel, _btnClaim, _textDay, _dayNum)

    using ClickAction = std::function<void(int day)>;

protected:
    void OnEnable() override;
    virtual void Refresh() = 0;
    void ShowStatus(CheckInItemStatus status);

    int _dayNum = 1;
    ClickAction onClickAction;

private:
    Ref<SceneObject> _lockPanel;
    Ref<SceneObject> _unlockPanel;
    Ref<SceneObject> _claimedPanel;
    Ref<Button> _btnClaim;
    Ref<Text> _textDay;
};

/// A day of the cycle, with its rewards.
class CheckInDayItem : public CheckInItem {
public:
    KELP_FIELDS_FROM(CheckInItem, _checkInRewardEntrys)

    void Init(ClickAction onClick, RewardEntry::ClickAction onClickRewardEntry);

private:
    void OnEnable() override;
    void Refresh() override;

    std::vector<Ref<RewardEntry>> _checkInRewardEntrys;
    RewardEntry::ClickAction onClickRewardEntryAction;
};

/// A chest of the 30-day track.
class CheckInChestItem : public CheckInItem {
public:
    void Init(ClickAction onClick) { onClickAction = std::move(onClick); }

private:
    void OnEnable() override;
    void Refresh() override;
};

} // namespace kelp

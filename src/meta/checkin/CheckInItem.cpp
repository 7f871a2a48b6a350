/*
 * Draws the numbered days of the check-in screen and passes their claim taps on. The base part
 * wires the button and sets the look, and the derived items say which status and which change to
 * follow. No status is kept here: each refresh asks CheckInSystem.
 */
#include "meta/checkin/CheckInItem.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "meta/checkin/CheckInSystem.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_COMPONENT(CheckInDayItem);
KELP_COMPONENT(CheckInChestItem);

void CheckInItem::OnEnable() {
    WhileActive(_btnClaim->OnClick, [this] { Invoke(onClickAction, _dayNum); });
    // Runs the derived Refresh, so a day item needs its reward action from Init before this.
    Refresh();
}

void CheckInItem::ShowStatus(CheckInItemStatus status) {
    _textDay->SetText(LocalizationManager::GetTextByTag("check_in_day", _dayNum));
    _lockPanel->SetActive(status == CheckInItemStatus::Lock);
    _unlockPanel->SetActive(status == CheckInItemStatus::Unlock);
    _claimedPanel->SetActive(status == CheckInItemStatus::Claimed);
}

void CheckInDayItem::Init(ClickAction onClick, RewardEntry::ClickAction onClickRewardEntry) {
    onClickAction = std::move(onClick);
    onClickRewardEntryAction = std::move(onClickRewardEntry);
}

void CheckInDayItem::OnEnable() {
    CheckInItem::OnEnable();
    // A claim changes this value, so the tapped day takes its claimed look while the screen stays
    // open.
    WhileActive(GetSystem<CheckInSystem>().Day7ClaimedProgress.OnValueChange, [this] { Refresh(); });
}

void CheckInDayItem::Refresh() {
    const CheckInSystem& checkIn = GetSystem<CheckInSystem>();
    ShowStatus(checkIn.GetItemStatusInDay7(_dayNum));
    const std::vector<RewardData> rewards = checkIn.GetRewardDatasInDay7(_dayNum);
    for (std::size_t i = 0; i < _checkInRewardEntrys.size(); ++i) {
        // With three entries and two rewards the third entry is hidden, and the index stays inside
        // rewards.
        _checkInRewardEntrys[i]->Object().SetActive(i < rewards.size());
        if (i < rewards.size()) _checkInRewardEntrys[i]->Refresh(rewards[i], onClickRewardEntryAction);
    }
}

void CheckInChestItem::OnEnable() {
    CheckInItem::OnEnable();
    // Opening a chest leaves Day30Progress as it is, so the redraw needs this event.
    WhileActive(GetSystem<CheckInSystem>().day30ChestClaimAction, [this] { Refresh(); });
}

void CheckInChestItem::Refresh() {
    ShowStatus(GetSystem<CheckInSystem>().GetItemStatusInDay30(_dayNum));
}

} // namespace kelp

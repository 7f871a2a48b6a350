/*
 * Fills the check-in screen from CheckInSystem and hands its taps back there. Show gives the items
 * their actions, draws the bar and activates the screen, while the items draw their own status.
 * After that, a one-second tick rewrites only the countdown.
 */
#include "meta/checkin/CheckInDialog.h"

#include "core/analytics/StaticModule.h"
#include "core/time/DataFormater.h"
#include "engine/base/Clock.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Animator.h"
#include "meta/checkin/CheckInItem.h"
#include "meta/checkin/CheckInSystem.h"
#include "meta/tasks/screens/TaskRewardDesUI.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_COMPONENT(CheckInDialog);

void CheckInDialog::Show(bool unasked) {
    // Without this the countdown would keep its old text until the first tick.
    RefreshRemainTime();
    // Init only stores the actions, so it comes before the activation, in which the items draw
    // themselves.
    for (const Ref<CheckInDayItem>& item : _day7Items)
        item->Init([](int day) { GetSystem<CheckInSystem>().HandleCheckInDay7(day); }, rewardDesUI->ShowOnTap());
    for (const Ref<CheckInChestItem>& item : _day30Items)
        item->Init([](int day) { GetSystem<CheckInSystem>().HandleClaimDay30Reward(day); });
    const CheckInSystem& checkIn = GetSystem<CheckInSystem>();
    _day30Progress->SetFillAmount(checkIn.GetDay30Progress());
    _textDay30Progress->SetText(LocalizationManager::GetTextByTag("check_in_day", checkIn.Day30Progress.Value()));
    if (unasked)
        ActivateUnasked();
    else
        Activate();
    StaticModule::CheckInShow();
}

void CheckInDialog::OnFrame() {
    _tick += Time::Delta();
    if (_tick < 1) return;
    // Keeps the remainder, so 1.02 leaves 0.02 and the ticks do not drift.
    _tick -= 1;
    RefreshRemainTime();
}

void CheckInDialog::RefreshRemainTime() {
    const TimeSpan untilNextDay = Clock::Until(GetSystem<CheckInSystem>().NextCheckInTime());
    _textRemainTime->SetText(
        LocalizationManager::GetTextByTag("check_in_time_des", DataFormater::ToTimeString(untilNextDay)));
}

} // namespace kelp

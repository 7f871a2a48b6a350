/*
 * Counts the days checked in, decides which rewards are offered and pays them. ShowCheckDialog
 * starts a day: it stamps the date, moves the counters and opens the screen, whose items then ask
 * for their status. A tap comes back through a claim handler, which records the claim first and
 * then shows and grants the rewards. The handlers do not test the status themselves, so a caller
 * must offer only unlocked days.
 */
#include "meta/checkin/CheckInSystem.h"

#include <array>

#include "core/analytics/StaticModule.h"
#include "core/app/App.h"
#include "core/goods/RewardClaimHandle.h"
#include "core/save/SavedRange.h"
#include "core/save/SavedText.h"
#include "core/time/DayCount.h"
#include "engine/base/Clock.h"
#include "meta/checkin/CheckInDialog.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/rewards/GetRewardDialog.h"

namespace kelp {
namespace {

constexpr int FirstLevelWithCheckIn = 4;
constexpr int DaysInCycle = 7;
constexpr int Opened = 1;

// Must stay in rising order and match _day30ProgressDatas entry by entry. The position of a day
// here also picks its rewards.
constexpr std::array _day30RewardDays{3, 9, 15, 20, 30};
/// The fill of the bar on each of those days: where the screen has their chests.
constexpr std::array _day30ProgressDatas{0.17f, 0.35f, 0.54f, 0.75f, 1.0f};

const CheckInData& Row(CheckInType type, int index) {
    const std::vector<const CheckInData*> rows = CheckInConfig::Instance().GetDataByType(type);
    // With a single row, index 1 stops here with an error that asks for 2 rows.
    if (index >= std::ssize(rows)) throw DataError(Format("CheckInConfig needs {0} rows of {1}", index + 1, type));
    return *rows[index];
}

void ShowAndGrant(const std::vector<RewardData>& rewards) {
    GetDialog<GetRewardDialog>().Show(rewards, {});
    for (const RewardData& reward : rewards) CheckInSystem::ClaimReward(reward, /*isDouble=*/false);
}

} // namespace

void CheckInSystem::Init() {
    LastCheckInDate.Open("CheckInSystem_LastCheckInDate");
    for (const int day : _day30RewardDays)
        Day30OpenChestDatas[day].Open(Format("CheckInSystem_Day30OpenChestData_{0}", day));
    // Below 0, the cycle would offer no day ever again, and the track no chest.
    KeepWithin(Day7Progress, 0, DaysInCycle);
    KeepWithin(Day7ClaimedProgress, 0, DaysInCycle);
    KeepWithin(Day30Progress, 0);
    KeepWithin(Day7CheckRoundSum, 0);
    KeepWithin(CheckInSum, 0);
}

bool CheckInSystem::CanShowCheckIn() {
    return App::Instance().Model.GetUnlockLevel().Value() >= FirstLevelWithCheckIn;
}

bool CheckInSystem::CanCheckIn() const {
    if (!CanShowCheckIn()) return false;
    return DayCount::IsNewDay(SavedText::ReadDate(LastCheckInDate), Clock::Now());
}

DateTime CheckInSystem::NextCheckInTime() const {
    return DayCount::NextDay(SavedText::ReadDate(LastCheckInDate), Clock::Now());
}

void CheckInSystem::ShowCheckDialog() {
    if (!CanCheckIn()) return;
    // CanCheckIn reads this date, so a second call on the same day counts nothing.
    LastCheckInDate.SetValue(Clock::Today().ToString());
    Day30Progress.Add(1);
    // A full cycle restarts at the next check-in, not at the last claim: 7 claimed days become 0,
    // and day 1 is offered.
    if (Day7ClaimedProgress.Value() >= DaysInCycle) {
        Day7ClaimedProgress.SetValue(0);
        Day7CheckRoundSum.Add(1);
    }
    // With 2 days claimed, day 3 is offered. Left unclaimed, it is offered again at the next
    // check-in.
    Day7Progress.SetValue(Day7ClaimedProgress.Value() + 1);
    GetDialog<CheckInDialog>().Show(true);
}

CheckInItemStatus CheckInSystem::GetItemStatusInDay7(int day) const {
    if (day > Day7Progress.Value()) return CheckInItemStatus::Lock;
    // With Day7Progress at 3 and 2 days claimed, day 3 is unlocked. Its claim raises the count to
    // 3, and day 3 shows as claimed, like the days before it.
    const bool isOffered = day == Day7Progress.Value() && Day7ClaimedProgress.Value() < day;
    return isOffered ? CheckInItemStatus::Unlock : CheckInItemStatus::Claimed;
}

const CheckInData& CheckInSystem::GetNowDay7Data() const {
    // The first cycle uses row 0, every later one row 1.
    return Row(CheckInType::Day_7, Day7CheckRoundSum.Value() > 0 ? 1 : 0);
}

void CheckInSystem::HandleCheckInDay7(int day) {
    Day7ClaimedProgress.Add(1);
    CheckInSum.Add(1);
    ShowAndGrant(GetRewardDatasInDay7(day));
    StaticModule::CheckInClaimDay7(day);
    StaticModule::CheckInDaySum(CheckInSum.Value());
}

CheckInItemStatus CheckInSystem::GetItemStatusInDay30(int day) const {
    if (Day30Progress.Value() < day) return CheckInItemStatus::Lock;
    return Day30OpenChestDatas.at(day).Value() == Opened ? CheckInItemStatus::Claimed : CheckInItemStatus::Unlock;
}

std::vector<RewardData> CheckInSystem::GetDay30Reward(int day) {
    const auto chest = std::ranges::find(_day30RewardDays, day);
    if (chest == _day30RewardDays.end()) return {};
    // The rewards are numbered from 1: day 15 stands at position 2, so it asks for 3.
    return Row(CheckInType::Day_30, 0).RewardsOf(static_cast<int>(chest - _day30RewardDays.begin()) + 1);
}

float CheckInSystem::GetDay30Progress() const {
    const int count = std::max(0, Day30Progress.Value());
    // Before the first chest, 2 days give 2/30, about 0.07, which is below the 0.17 of day 3.
    if (count < _day30RewardDays.front()) return static_cast<float>(count) / _day30RewardDays.back();
    for (std::size_t next = 1; next < _day30RewardDays.size(); ++next) {
        const int fromDay = _day30RewardDays[next - 1];
        const int toDay = _day30RewardDays[next];
        if (count >= toDay) continue;
        // For 6 days, halfway from 3 to 9, the share is 0.5 and the fill is 0.26.
        const float share = static_cast<float>(count - fromDay) / static_cast<float>(toDay - fromDay);
        return std::lerp(_day30ProgressDatas[next - 1], _day30ProgressDatas[next], share);
    }
    return 1;
}

void CheckInSystem::HandleClaimDay30Reward(int day) {
    // Set before the event is raised, since the chests read it as they redraw. For a day without a
    // chest, at throws.
    Day30OpenChestDatas.at(day).SetValue(Opened);
    ShowAndGrant(GetDay30Reward(day));
    day30ChestClaimAction.Raise();
    StaticModule::CheckInOpenChest(day);
}

void CheckInSystem::ClaimReward(const RewardData& reward, bool isDouble) {
    RewardClaimHandle::ClaimReward(reward, GetRewardWay::CheckIn, isDouble, /*showAnimInMainUI=*/true);
}

} // namespace kelp

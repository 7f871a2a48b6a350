/*
 * Pins the rules behind the daily check-in: how the bar of 30 days fills, which days carry
 * rewards, when a new day may be counted and how negative saved counters recover. The tests write
 * the saved values directly and then ask the system. What counts as a new day depends on the test
 * clock, which stands on 2 March 2026.
 */
#include "meta/checkin/CheckInSystem.h"

#include "core/app/App.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using CheckInSystemTest = EngineTest;

TEST_F(CheckInSystemTest, TheBarReachesEachChestOnItsDay) {
    CheckInSystem& checkIn = GetSystem<CheckInSystem>();
    // The bar runs evenly between chests, not over the whole month: day 6 lies halfway from day 3
    // to day 9, and 0.26 halfway from 0.17 to 0.35. Past day 30 it stays full.
    const std::pair<int, float> fills[] = {{0, 0},     {2, 2 / 30.0f}, {3, 0.17f}, {6, 0.26f},
                                           {9, 0.35f}, {25, 0.875f},   {30, 1},    {45, 1}};
    for (const auto& [days, fill] : fills) {
        checkIn.Day30Progress.SetValue(days);
        EXPECT_NEAR(checkIn.GetDay30Progress(), fill, 1e-5f) << days;
    }
}

TEST_F(CheckInSystemTest, OnlyTheDaysOfTheCycleAndOfTheChestsHaveRewards) {
    const std::vector chestDays{3, 9, 15, 20, 30};
    for (int day = 0; day <= 31; ++day) {
        EXPECT_EQ(!GetSystem<CheckInSystem>().GetRewardDatasInDay7(day).empty(), day >= 1 && day <= 7) << day;
        EXPECT_EQ(!CheckInSystem::GetDay30Reward(day).empty(), std::ranges::count(chestDays, day) == 1) << day;
    }
}

TEST_F(CheckInSystemTest, ADayCountsOnlyAfterTheLastOneCountedUnlessThatLiesFarAhead) {
    // The unlock level is held at 4, so that the last date is all that differs between the cases.
    App::Instance().Model.GetUnlockLevel().SetValue(4);
    CheckInSystem& checkIn = GetSystem<CheckInSystem>();
    // 1 April is 30 days ahead of today and still blocks the check-in; 2 April is 31 ahead and is
    // taken as no date at all.
    const std::pair<const char*, bool> lastDates[] = {
        {"", true},
        {"2026-03-01 00:00:00", true},
        {"2026-03-02 00:00:00", false}, // today
        {"2026-03-03 00:00:00", false}, // from a clock now set a day back, or before a flight west
        {"2026-04-01 00:00:00", false}, // the farthest ahead that is waited for
        {"2026-04-02 00:00:00", true},
        {"2099-12-31 00:00:00", true},
    };
    for (const auto& [lastDate, isNewDay] : lastDates) {
        checkIn.LastCheckInDate.SetValue(lastDate);
        EXPECT_EQ(checkIn.CanCheckIn(), isNewDay) << lastDate;
    }
}

TEST_F(CheckInSystemTest, ADamagedSaveStillOffersTheNextDayAndCountsIt) {
    App::Instance().Model.GetUnlockLevel().SetValue(4);
    for (const char* key :
         {"CheckInSystem_Day7Progress", "CheckInSystem_Day7ClaimedProgress", "CheckInSystem_Day30Progress"})
        PersistenceData<int>(key).SetValue(-40);
    // The values are written before the restart and the system is fetched after it, so that it
    // starts from the damaged save.
    Restart();
    CheckInSystem& checkIn = GetSystem<CheckInSystem>();
    checkIn.ShowCheckDialog();
    EXPECT_EQ(checkIn.GetItemStatusInDay7(1), CheckInItemStatus::Unlock);
    // Counting on from -40 would give -39; a result of 1 shows that the count began again at 0.
    EXPECT_EQ(checkIn.Day30Progress.Value(), 1);
}

} // namespace
} // namespace kelp

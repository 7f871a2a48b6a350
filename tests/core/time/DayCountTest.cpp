#include "core/time/DailyRefreshManager.h"
#include "core/time/DataFormater.h"
#include "core/time/DayCount.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using DayCountTest = EngineTest;

TEST_F(DayCountTest, TheMorningRefreshWaitsForTheLastOneUnlessThatLiesFarAhead) {
    DailyRefreshManagerModel& model = DailyRefreshManager::Instance().Model();
    Play(1);
    for (const auto& [daysLater, refreshes] : {std::pair{-1.0, 1}, {1.0, 1}, {1.0, 2}}) {
        Clock::Jump(TimeSpan::FromDays(daysLater));
        Play(1);
        EXPECT_EQ(model.AccumulationRefreshTime.Value(), refreshes) << daysLater;
    }
    model.LastRefreshTime.SetValue(DataFormater::ConvertDateTimeToTimeStamp({2037, 12, 31}));
    Play(1);
    EXPECT_EQ(model.AccumulationRefreshTime.Value(), 3);
}

TEST_F(DayCountTest, TheCountdownsEndAtTheFirstMidnightThatCounts) {
    const DateTime now(2026, 3, 2, 10);
    const std::pair<std::optional<DateTime>, DateTime> lastAndNext[] = {
        {std::nullopt, {2026, 3, 3}},           // none
        {DateTime(2026, 3, 1), {2026, 3, 3}},   // yesterday
        {DateTime(2026, 3, 2), {2026, 3, 3}},   // today
        {DateTime(2026, 3, 3), {2026, 3, 4}},   // from a clock now set a day back
        {DateTime(2026, 4, 1), {2026, 4, 2}},   // the farthest ahead that is waited for
        {DateTime(2026, 4, 2), {2026, 3, 3}},   // as none
        {DateTime(2099, 12, 31), {2026, 3, 3}}, // as none
    };
    for (const auto& [last, next] : lastAndNext) {
        const std::string name = last ? last->ToString() : "none";
        EXPECT_EQ(DayCount::NextDay(last, now).ToString(), next.ToString()) << name;
        if (DayCount::IsNewDay(last, now)) continue; // counted now, which makes today the last day
        EXPECT_FALSE(DayCount::IsNewDay(last, next.AddSeconds(-1))) << name;
        EXPECT_TRUE(DayCount::IsNewDay(last, next)) << name;
    }
}

} // namespace
} // namespace kelp

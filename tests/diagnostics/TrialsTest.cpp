/*
 * Sets the clock to a leap day and records the refresh dates: first a year back, on the 28th
 * because 2027 has no 29 February, then today.
 */
#include "core/time/DailyRefreshManager.h"
#include "core/time/DataFormater.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using TrialsTest = EngineTest;

TEST_F(TrialsTest, OnALeapDayTheLastRefreshIsDatedTheTwentyEighth) {
    Clock::Jump(DateTime(2028, 2, 29, 12) - Clock::Now());
    DailyRefreshManagerModel& model = DailyRefreshManager::Instance().Model();
    std::vector<std::string> dates;
    // Subscribed before the spawn so that the first date is not missed.
    model.LastRefreshTime.OnValueChange.Subscribe(
        &model, [&](int, int now) { dates.push_back(DataFormater::ConvertTimeStampToDateTime(now).ToDateString()); });
    Spawn(R"({"DailyRefreshManagerTest": {}})");
    Play(1.1);
    EXPECT_THAT(dates, testing::ElementsAre("2027-02-28", "2028-02-29"));
}

} // namespace
} // namespace kelp

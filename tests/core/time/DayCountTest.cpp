#include "core/time/DailyRefreshManager.h"
#include "core/time/DataFormater.h"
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

} // namespace
} // namespace kelp

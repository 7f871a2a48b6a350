#include "core/app/App.h"
#include "core/time/DailyRefreshManager.h"
#include "core/time/DataFormater.h"
#include "core/time/OfflineTimeManager.h"
#include "core/time/OnlineTimeManager.h"
#include "services/account/LocalUserData.h"
#include "support/EngineTest.h"
#include "support/InZone.h"
#include "support/Recorders.h"

namespace kelp {
namespace {

using namespace testing;

using TimeTest = EngineTest;

constexpr const char* WithSummerTime = "CET-1CEST,M3.5.0,M10.5.0/3"; // the clocks go forward on 2026-03-29

TEST(DataFormaterTest, RefreshMomentsFollowTheWallClockInEveryZone) {
    struct Case {
        DateTime now;
        int hour;
        DateTime day, week;
    };
    const Case cases[] = {{{2026, 3, 28, 3, 59, 59}, 4, {2026, 3, 28, 4}, {2026, 3, 30, 4}}, // a Saturday
                          {{2026, 3, 28, 4}, 4, {2026, 3, 29, 4}, {2026, 3, 30, 4}},
                          {{2026, 3, 29, 23}, -2, {2026, 3, 30, 22}, {2026, 3, 30, 22}},
                          {{2026, 3, 30, 3}, 4, {2026, 3, 30, 4}, {2026, 3, 30, 4}},
                          {{2026, 3, 30, 5}, 4, {2026, 3, 31, 4}, {2026, 4, 6, 4}}};
    const auto text = [](int stamp) { return DataFormater::ConvertTimeStampToDateTime(stamp).ToString(); };
    for (const char* zone : {"UTC0", "PST8", WithSummerTime}) {
        const InZone inZone(zone);
        for (const Case& c : cases) {
            const int stamp = DataFormater::ConvertDateTimeToTimeStamp(c.now);
            EXPECT_EQ(text(DataFormater::GetDayRefreshTime(stamp, c.hour)), c.day.ToString()) << zone;
            EXPECT_EQ(text(DataFormater::GetWeekRefreshTime(stamp, c.hour)), c.week.ToString()) << zone;
        }
    }
}

TEST(DataFormaterTest, StampsAndBackendTimesTakeTheOffsetInForceAtTheirInstant) {
    // Zones whose offset today is not the one that they had in 1970: New York in summer, and Kathmandu, which was
    // 5:30 ahead then and is 5:45 ahead now.
    struct Case {
        const char* zone;
        DateTime utc, local;
    };
    const Case cases[] = {
        {"UTC", {2026, 7, 15, 4, 5}, {2026, 7, 15, 4, 5}},
        {"America/New_York", {2026, 1, 10, 12}, {2026, 1, 10, 7}},
        {"America/New_York", {2026, 7, 15, 4, 5}, {2026, 7, 15, 0, 5}},
        {"America/New_York", {2026, 3, 8, 7, 10}, {2026, 3, 8, 3, 10}},   // there is no 02:10 on that night
        {"America/New_York", {2026, 11, 1, 6, 30}, {2026, 11, 1, 1, 30}}, // the second 01:30 of that night
        {"Asia/Kathmandu", {2026, 7, 14, 18, 20}, {2026, 7, 15, 0, 5}},
        {"Asia/Kathmandu", {1970, 1, 1}, {1970, 1, 1, 5, 30}},
    };
    for (const Case& c : cases) {
        const InZone inZone(c.zone);
        const TimeSpan sinceEpoch = c.utc - DateTime();
        const int unixSeconds = static_cast<int>(sinceEpoch.TotalSeconds());
        const std::int64_t unixMilliseconds = unixSeconds * std::int64_t{1000};
        EXPECT_EQ(DataFormater::GetDateTime(unixMilliseconds).ToString(), c.local.ToString()) << c.zone;
        EXPECT_EQ(DataFormater::ConvertTimeStampToDateTime(unixSeconds).ToString(), c.local.ToString()) << c.zone;
        if (c.local.Hour() == 1) continue; // an hour that the clock shows twice: either instant is right
        EXPECT_EQ(DataFormater::ConvertDateTimeToTimeStamp(c.local), unixSeconds) << c.zone;
        EXPECT_EQ(DataFormater::GetUnix(c.local), unixMilliseconds) << c.zone;
    }
}

TEST_F(TimeTest, TheStampOfNowIsUnixTime) {
    for (const char* zone : {"UTC", "America/New_York", "Asia/Kathmandu"}) {
        const InZone inZone(zone);
        Clock::Jump(TimeSpan::FromDays(60));
        EXPECT_EQ(DataFormater::NowTimeStamp(), static_cast<int>(Clock::SinceEpoch().TotalSeconds())) << zone;
    }
}

TEST(DataFormaterTest, Texts) {
    for (const auto& [seconds, text] : {std::pair{59, "00:59"},
                                        {3600, "1:00:00"},
                                        {36061, "10:01:01"},
                                        {90000, "1d 01h"},
                                        {864000, "10d 00h"},
                                        {-3665, "-01:-05"}})
        EXPECT_EQ(DataFormater::ToTimeString(seconds), text);
    EXPECT_EQ(DataFormater::FormatDigitalClock(90061), "25:01:01");
    EXPECT_EQ(DataFormater::HexToColor("#FF000080"), (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(DataFormater::HexToColor("0x00FF00"), (Color{0, 1, 0, 1}));
    EXPECT_THROW(DataFormater::HexToColor("#0F0"), std::invalid_argument);
}

TEST_F(TimeTest, TheDayRefreshesAtFirstAndThenAtFour) {
    const DailyRefreshManagerModel& model = DailyRefreshManager::Instance().Model();
    for (const auto& [hoursLater, refreshes] : {std::pair{0.0, 1}, {17.9, 1}, {0.2, 2}, {1.0, 2}}) {
        Clock::Jump(TimeSpan::FromDays(hoursLater / 24));
        Play(1);
        EXPECT_EQ(model.AccumulationRefreshTime.Value(), refreshes);
    }
}

TEST_F(TimeTest, TimeInTheBackgroundIsNotTimeOnline) {
    const OfflineTimeManager& offline = OfflineTimeManager::Instance();
    const OnlineTimeManager& online = OnlineTimeManager::Instance();
    Play(2.5);
    engine->SetPaused(true);
    Clock::Jump(TimeSpan::FromSeconds(150));
    engine->SetPaused(false);
    Play(1);
    EXPECT_EQ(offline.PassingTime(), 150);
    EXPECT_EQ(online.OnlineTime(), 3);
}

TEST_F(TimeTest, TheRealClockCountsTheTimeOnlineOnceWithOrWithoutTheBackendsTime) {
    const OnlineTimeManager& online = OnlineTimeManager::Instance();
    Models::User& user = App::Instance().LocalUser->User;
    Play(120.5);
    EXPECT_NEAR((online.GetNowRealTime() - Clock::Now()).TotalSeconds(), 0, 1)
        << "without a sign-in time the device's clock is the real one";

    user.server_time = DataFormater::GetUnix(Clock::Now().AddSeconds(-3600)); // the backend's clock is behind
    Play(60.5);
    EXPECT_EQ(online.GetNowRealTime(), DataFormater::GetDateTime(user.server_time).AddSeconds(online.OnlineTime()));
}

TEST_F(TimeTest, TheRealClockCountsOnThroughTheNightsOfTheClockChanges) {
    const InZone inZone("America/New_York");
    const OnlineTimeManager& online = OnlineTimeManager::Instance();
    Play(120.5);
    // Signed in at 01:59, two minutes ago.
    for (const auto& [utc, local] : {std::pair{DateTime(2026, 3, 8, 7, 1), "2026-03-08 03:01:00"},
                                     {DateTime(2026, 11, 1, 6, 1), "2026-11-01 01:01:00"}}) {
        const std::int64_t now = (utc - DateTime()).microseconds / 1000;
        App::Instance().LocalUser->User.server_time = now - online.OnlineTime() * 1000;
        EXPECT_EQ(online.GetNowRealTime().ToString(), local);
    }
}

} // namespace
} // namespace kelp

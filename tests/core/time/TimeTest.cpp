#include "core/app/App.h"
#include "core/time/DailyRefreshManager.h"
#include "core/time/DataFormater.h"
#include "core/time/OfflineTimeManager.h"
#include "core/time/OnlineTimeManager.h"
#include "services/account/LocalUserData.h"
#include "support/EngineTest.h"
#include "support/Recorders.h"

namespace kelp {
namespace {

using namespace testing;

using TimeTest = EngineTest;

/// Sets the device's time zone for a while.
class InZone {
public:
    explicit InZone(const char* zone) {
        if (const char* present = getenv("TZ")) before = present;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~InZone() {
        before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> before;
};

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

TEST(DataFormaterTest, AStampIsUnixTimeInWinterAndAnHourAheadInSummer) {
    const InZone inZone(WithSummerTime);
    for (const auto& [time, lead] : {std::pair{DateTime(2026, 1, 10, 12), 0}, {DateTime(2026, 7, 10, 12), 3600}}) {
        EXPECT_EQ(DataFormater::ConvertDateTimeToTimeStamp(time), time.LocalToUnix().TotalSeconds() + lead);
        EXPECT_EQ(DataFormater::GetDateTime(DataFormater::GetUnix(time)), time);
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

} // namespace
} // namespace kelp

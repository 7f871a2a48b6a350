#include "meta/checkin/CheckInDialog.h"

#include "core/time/DataFormater.h"
#include "meta/shop/ShopSystem.h"
#include "meta/tasks/TaskSystem.h"
#include "support/InZone.h"
#include "support/PlayTest.h"

namespace kelp {
namespace {

class CheckInDialogTest : public PlayTest {};

TEST_F(CheckInDialogTest, CountdownsToMidnightShowTheRealTimeLeftOnTheDaysOfTheClockChanges) {
    const InZone inZone("America/New_York");
    Preset("returning");
    Do("preset int:AppModel_UnlockLevel_Normal 4");
    struct Case {
        const char* now;
        const char* left; // what the countdowns begin with, a few seconds after the start
    };
    // Three Sundays, so that the week's tasks too have a midnight to go.
    const Case cases[] = {{"2026-03-08 00:05:30", "22:54:"}, // the clocks go forward at 02:00
                          {"2026-07-12 00:05:30", "23:54:"},
                          {"2026-11-01 00:05:30", "1d 00h"}}; // and back at 02:00: 24:54 are left
    for (const Case& c : cases) {
        Do(Format("clock to \"{0}\"\nstart\nwait until visible CheckInDialog/Day1", c.now));
        TaskSystem& tasks = GetSystem<TaskSystem>();
        for (const TaskType period : {TaskType::Daily, TaskType::Weekly})
            EXPECT_THAT(DataFormater::ToTimeString(tasks.GetTaskModel(period)->GetRemainTime()),
                        testing::StartsWith(c.left))
                << c.now << " " << ToText(period);
        EXPECT_THAT(DataFormater::ToTimeString(GetSystem<ShopSystem>().ExchangeFreeRemainTime()),
                    testing::StartsWith(c.left))
            << c.now;
        Do(Format("expect text CheckInDialog/Time contains \"{0}\"\nquit", c.left));
    }
}

TEST_F(CheckInDialogTest, CountdownsRunToTheDayThatWillCountAlsoWithTheClockSetBack) {
    Preset("mid");
    Do("preset int:AppModel_UnlockLevel_Normal 4\npreset HasGotoTheMarketKey 1");
    constexpr const char* CountsToday = "wait until visible CheckInDialog/Day1";
    constexpr const char* CountedAlready = "wait until scene Game\nwait 1\ntap GiftPackDialog/Close\ntap CheckInButton";
    struct Case {
        const char* now;
        const char* open; // how the check-in comes up
        // The day of March 2026 at whose midnight each countdown ends.
        int checkIn, daily, weekly, exchange, silverChest, goldenChest;
    };
    const Case cases[] = {
        {"2026-03-02 10:00:30", CountsToday, 3, 3, 9, 3, 3, 4},    // a Monday, on which both ad chests are opened
        {"2026-03-01 10:00:30", CountedAlready, 3, 3, 9, 3, 3, 4}, // the clock set a day back: Monday is counted
        {"2026-03-03 10:00:30", CountsToday, 4, 4, 9, 4, 4, 4},    // the golden chest has seen one of its two days
    };
    // Whole seconds from now until a local midnight, as a countdown takes them.
    const auto untilMarch = [](int day) {
        return static_cast<int>(Clock::Until(DateTime(2026, 3, day)).TotalSeconds());
    };
    for (const Case& c : cases) {
        Do(Format("clock to \"{0}\"\nstart\n{1}\nwait until visible CheckInDialog/Day1", c.now, c.open));
        ShopSystem& shop = GetSystem<ShopSystem>();
        shop.CheckShopDate(); // as the shop does when it opens
        if (&c == &cases[0])
            for (const int chest : {201, 202}) shop.HandleBuyByAD(chest);
        const TaskSystem& tasks = GetSystem<TaskSystem>();
        const std::pair<const char*, int> countdowns[] = {
            {"daily", tasks.DailyModel.GetRemainTime() - untilMarch(c.daily)},
            {"weekly", tasks.WeeklyModel.GetRemainTime() - untilMarch(c.weekly)},
            {"exchange", shop.ExchangeFreeRemainTime() - untilMarch(c.exchange)},
            {"silver", shop.GetChestBuyByADWaitTime(201) - untilMarch(c.silverChest)},
            {"golden", shop.GetChestBuyByADWaitTime(202) - untilMarch(c.goldenChest)},
        };
        for (const auto& [name, error] : countdowns) EXPECT_NEAR(error, 0, 1) << c.now << " " << name;
        // To the minute: the screen writes its text once a second.
        const std::string shown = DataFormater::ToTimeString(untilMarch(c.checkIn)).substr(0, 6);
        Do(Format("expect text CheckInDialog/Time contains \"{0}\"\nquit", shown));
    }
}

} // namespace
} // namespace kelp

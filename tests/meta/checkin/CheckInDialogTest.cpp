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
        EXPECT_THAT(DataFormater::ToTimeString(ShopSystem::ExchangeFreeRemainTime()), testing::StartsWith(c.left))
            << c.now;
        Do(Format("expect text CheckInDialog/Time contains \"{0}\"\nquit", c.left));
    }
}

} // namespace
} // namespace kelp

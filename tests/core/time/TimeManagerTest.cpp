#include "core/time/TimeManager.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using TimeManagerTest = EngineTest;

TEST_F(TimeManagerTest, ATimerExpiresOnceAndItsHandlerMayStartAnother) {
    std::shared_ptr<TimeItem> egg = TimeItem::Create("Egg", 3), hen;
    int expiries = 0;
    egg->OnExpire.Subscribe(Owner(), [&] {
        ++expiries;
        hen = TimeItem::Create("Hen", 10);
    });
    Play(2.9);
    EXPECT_EQ(expiries, 0);
    Play(2.3);
    EXPECT_EQ(expiries, 1);
    EXPECT_EQ(egg.use_count(), 1); // the manager has let go
    EXPECT_EQ(hen->RemainTime, 8);
}

TEST_F(TimeManagerTest, ATimerRunsOnWhileTheGameIsClosed) {
    TimeItem::Create("Short", 30);
    TimeItem::Create("Long", 100)->AddRemainTime(50);
    Clock::Jump(TimeSpan::FromSeconds(60));
    Restart();
    EXPECT_EQ(TimeItem::Create("Unknown"), nullptr);
    const auto ended = TimeItem::Create("Short");
    const auto running = TimeItem::Create("Long");
    EXPECT_EQ(ended.use_count(), 1);
    Play(1.1);
    EXPECT_EQ(ended->RemainTime, 0);
    EXPECT_EQ(running->RemainTime, 39);
}

} // namespace
} // namespace kelp

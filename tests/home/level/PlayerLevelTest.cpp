/*
 * Feeds experience through reward claims and checks level, leftover and progress against a
 * three-row table, then starts the game on damaged saves to see which level survives. In the first
 * test each step builds on the totals left by the one before. The second plays a whole start for
 * each case, taps through the claim screens it is offered and compares their number, the level and
 * the coins.
 */
#include "core/app/App.h"
#include "core/goods/RewardClaimHandle.h"
#include "engine/device/SaveStore.h"
#include "home/level/PlayerLevelSystem.h"
#include "support/EngineTest.h"
#include "support/PlayTest.h"

namespace kelp {
namespace {

using PlayerLevelTest = EngineTest;

TEST_F(PlayerLevelTest, EachGainRaisesOneLevelAtMostAndNoneAtTheTop) {
    WriteContent(
        "tables/LevelUpDataConfig.json",
        R"([{"id": 1, "expToNextLevel": 100}, {"id": 2, "expToNextLevel": 100}, {"id": 3, "expToNextLevel": 200}])");
    PlayerLevelSystem& levels = GetSystem<PlayerLevelSystem>();
    // The steps share one running total. At 99, a gain of 151 makes 250: level 1 costs 100, so
    // level 2 begins with 150, although that already covers the next 100. The gain of 0 then
    // spends 100 more and leaves 50. At level 3 the 200th point empties the bar without a
    // level-up.
    const struct {
        int gain, level, exp;
        bool isLevelUp;
    } steps[] = {{99, 1, 99, false}, {151, 2, 150, true}, {0, 3, 50, true}, {149, 3, 199, false}, {1, 3, 0, false}};
    for (const auto& step : steps) {
        RewardClaimHandle::ClaimReward({GoodIDs::PlayerExp, step.gain}, GetRewardWay::Other, false, false);
        EXPECT_EQ(std::tuple(levels.PlayerLevel.Value(), levels.PlayerExp.Value(), levels.IsLevelUp.Value()),
                  std::tuple(step.level, step.exp, step.isLevelUp));
    }
    levels.AddExp(50);
    // Two finished levels of 100 each and the 50 in hand make 250; progress is 50 of level 3's
    // 200.
    EXPECT_EQ(levels.GetTotalExp(), 250);
    EXPECT_EQ(levels.GetExpProgress(), 0.25f);

    // Level 7 has no row in the table, so the gain is refused and the 50 stay.
    levels.PlayerLevel.SetValue(7);
    EXPECT_FALSE(levels.AddExp(500));
    EXPECT_EQ(levels.PlayerExp.Value(), 50);
}

using DamagedLevelTest = PlayTest;

// A level that the table has not was never reached: it comes back to the last level rewarded, and no screen pays for
// the levels between. Levels reached and not yet claimed are offered, once each.
TEST_F(DamagedLevelTest, ALevelBeyondTheTableComesBackToTheLastOneRewarded) {
    const struct {
        const char* level;
        const char* lastLevel; // empty when it was never saved
        int kept, screens;
    } cases[] = {
        {"999", "4", 4, 0},       {"-3", "4", 4, 0},   {"31", "30", 30, 0},
        {"2147483647", "", 1, 0}, {"999", "-7", 1, 0}, {"6", "4", 6, 2},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(std::string("level ") + damage.level + ", last rewarded " + damage.lastLevel);
        SaveStore::Current().DeleteAll();
        Preset("mid");
        Do(std::string("preset int:PlayerLevelSystem_PlayerLevel ") + damage.level);
        if (*damage.lastLevel) {
            Do(std::string("preset int:LevelUpChecker.lastLevel ") + damage.lastLevel);
        } else {
            SaveStore::Current().DeleteKey("PersistenceData_System.Int32_LevelUpChecker.lastLevel");
        }
        StartAtHome();
        int screens = 0;
        // With level 6 saved and 4 rewarded, levels 5 and 6 are still owed, which makes two taps.
        for (; script.Observe(Words("visible LevelUpDialog/Claim")).holds; ++screens)
            Do("tap LevelUpDialog/Claim\nwait 1");
        EXPECT_EQ(screens, damage.screens);
        EXPECT_EQ(GetSystem<PlayerLevelSystem>().PlayerLevel.Value(), damage.kept);
        if (damage.screens == 0) {
            EXPECT_EQ(App::Instance().CurrencyModel.Coin.Value(), 1280);
        }
        Do("quit");
    }
}

} // namespace
} // namespace kelp

/*
 * Checks the shop's rules without its screens: daily limits, gift packs, rewards for paying and
 * the odds of the chests. Two clocks matter here. Days are counted by the backend's time, which
 * PassServerDays moves, while gift packs run on the device clock. CheckShopDate is what notices a
 * new day, so it has to be called after the time has moved.
 */
#include "meta/shop/ShopSystem.h"

#include <set>

#include "core/app/App.h"
#include "core/purchases/IAPConfig.h"
#include "core/purchases/IAPModule.h"
#include "meta/shop/chests/ShopChestConfig.h"
#include "services/account/LocalUserData.h"
#include "support/InZone.h"
#include "support/PlayTest.h"

namespace kelp {
namespace {

ShopSystem& Shop() {
    return GetSystem<ShopSystem>();
}

class ShopSystemTest : public PlayTest {
protected:
    // Unlike the fixture for the screens, this one also starts the game, so the tests begin with
    // the systems running.
    ShopSystemTest() {
        Preset("mid");
        StartAtHome();
    }

    /// Moves the backend's clock alone.
    static void PassServerDays(int days) { App::Instance().LocalUser->User.server_time += days * 86'400'000LL; }
};

TEST_F(ShopSystemTest, AdChestsComeBackAfterTheirDayChangesHoweverLongTheseWere) {
    Shop().CheckShopDate();
    for (const int row : {201, 202, 203}) Shop().HandleBuyByAD(row);
    // Each call looks for a new day first, so calling it twice also tests that one day is not
    // counted twice.
    const auto adSums = [] {
        Shop().CheckShopDate();
        return std::vector{Shop().GetBuyByADSum(201), Shop().GetBuyByADSum(202), Shop().GetBuyByADSum(203)};
    };
    const auto wholeDaysToWait = [] { return Shop().GetChestBuyByADWaitTime(202) / 86'400; };
    EXPECT_EQ(adSums(), (std::vector{1, 1, 1}));
    // From 10:00 to the second midnight it is 38 hours, or 136,800 seconds, and the whole division
    // by 86,400 gives 1.
    EXPECT_EQ(wholeDaysToWait(), 1) << "from 10:00, until the second midnight";
    // Five days passed at once are a single change of day. Chests 201 and 203 need one change and
    // are back; 202 needs two and still waits.
    PassServerDays(5);
    EXPECT_EQ(adSums(), (std::vector{0, 1, 0}));
    EXPECT_EQ(wholeDaysToWait(), 0) << "one change of day is left";
    EXPECT_EQ(adSums(), (std::vector{0, 1, 0})) << "the device is on another date, which is no new day";
    PassServerDays(1);
    EXPECT_EQ(adSums(), (std::vector{0, 0, 0}));
}

TEST_F(ShopSystemTest, AClockSetBackStartsNoDayUntilItPassesTheLastOne) {
    Shop().CheckShopDate();
    Shop().HandleBuyByAD(201);
    Shop().HandleExchangeFree();
    // The moves add up: a day before the counted one, the counted day again, then the day after
    // it. Only the last one clears the counts.
    for (const auto& [days, isNewDay] : {std::pair{-1, false}, {1, false}, {1, true}}) {
        PassServerDays(days);
        Shop().CheckShopDate();
        EXPECT_EQ(Shop().GetBuyByADSum(201), isNewDay ? 0 : 1) << days;
        EXPECT_EQ(Shop().CanExchangeFree(), isNewDay) << days;
    }
    Shop().HandleExchangeFree();
    Shop().LastDateStr.SetValue("2099-12-31 00:00:00");
    Shop().CheckShopDate();
    EXPECT_TRUE(Shop().CanExchangeFree()) << "a date so far ahead is none";
}

TEST_F(ShopSystemTest, WithoutTheBackendOnlyTheVeryFirstDayStarts) {
    // A server time of 0 stands for a backend that has not answered.
    App::Instance().LocalUser->User.server_time = 0;
    Shop().HandleExchangeFree();
    Shop().CheckShopDate();
    // No day has been counted yet, so the first one starts even without the backend and clears the
    // exchange just made.
    EXPECT_TRUE(Shop().CanExchangeFree());
    Shop().HandleExchangeFree();
    // Only the device clock moves, and that alone must not start a second day.
    Do("clock +2d");
    Shop().CheckShopDate();
    EXPECT_FALSE(Shop().CanExchangeFree());
}

TEST_F(ShopSystemTest, OpenedChestsAndExchangesAreSavedApart) {
    Shop().HandleExchangeFree();
    // The two counts differ, so that a key shared by both would show after the restart.
    Shop().OpenChestCount.Add(7);
    Do("restart");
    EXPECT_EQ(Shop().ExchangeFreeCount.Value(), 1);
    EXPECT_EQ(Shop().OpenChestCount.Value(), 7);
}

TEST_F(ShopSystemTest, ADamagedCountGivesNoRewardOrExchangeTwice) {
    Shop().ClaimFirstPayRewardCount.SetValue(-3);
    Shop().ExchangeFreeCount.SetValue(-3);
    Do("restart");
    // Paying 0.99 earns the first reward, and one claim must use it up. Counted from -3, it could
    // be claimed again.
    IAPModule::PaySum(0.99f);
    Shop().HandleClaimPayReward();
    EXPECT_FALSE(Shop().CanShowFirstPayReward());
    EXPECT_FALSE(Shop().CanClaimFirstPayReward());
    // Three exchanges use up the day only if the count starts from 0; from -3 they would just
    // reach 0.
    for (int exchange = 0; exchange < 3; ++exchange) Shop().HandleExchangeFree();
    EXPECT_TRUE(Shop().CheckExchangeNoTimes());
}

TEST_F(ShopSystemTest, OneTimePacksComeInOrderAndThenNormalOnesNeverTwiceRunning) {
    for (const int id : {401, 402, 403}) {
        ASSERT_EQ(Shop().GetNextGiftPackData()->IntID, id);
        Shop().HandleBuyGiftPack(*Shop().GetNextGiftPackData());
    }
    // The packs bought must be remembered in the save, or the one-time row would begin again.
    Do("restart");
    std::set<int> offered;
    for (int turn = 0; turn < 30; ++turn) {
        const IAPItemData* pack = Shop().GetNextGiftPackData();
        offered.insert(pack->IntID);
        // One second before its time is up the same pack is still on offer; the addresses are
        // compared, so it is the same row of the table.
        Clock::Jump(TimeSpan::FromSeconds(pack->ValidTime - 1));
        EXPECT_EQ(Shop().GetNextGiftPackData(), pack);
        // Even turns let the pack run out and odd turns buy it. Either way the next pack must be
        // another one.
        if (turn % 2 == 0)
            Clock::Jump(TimeSpan::FromSeconds(1));
        else
            Shop().HandleBuyGiftPack(*pack);
        EXPECT_NE(Shop().GetNextGiftPackData(), pack);
    }
    // Also shows that no one-time pack came back during the 30 turns.
    EXPECT_EQ(offered, (std::set{411, 412, 413}));
}

TEST_F(ShopSystemTest, ANormalPackRunsItsHoursInRealTimeAcrossTheNightsOfTheClockChanges) {
    const InZone inZone("America/New_York");
    // Uses up the one-time packs, so that the ones with a running time follow.
    for (int once = 0; once < 3; ++once) Shop().HandleBuyGiftPack(*Shop().GetNextGiftPackData());
    // An 8 h pack begun at 20:00 the evening before, and the local time at which 8 real hours have passed.
    const std::pair<const char*, const char*> nights[] = {
        {"2026-03-07 20:00:00", "2026-03-08 05:00:00"}, // the clocks go forward at 02:00
        {"2026-10-31 20:00:00", "2026-11-01 03:00:00"}, // and back at 02:00
    };
    for (const auto& [begin, end] : nights) {
        Do(Format("clock to \"{0}\"", begin));
        // Buying the current pack makes the next one begin at this moment, which fixes the start
        // of its 8 hours.
        Shop().HandleBuyGiftPack(*Shop().GetNextGiftPackData());
        const IAPItemData* pack = Shop().GetNextGiftPackData();
        // The end times in the table hold only for a pack of 8 hours.
        ASSERT_EQ(pack->ValidTime, 8 * 3600);
        // By the wall clock 20:00 and 8 hours make 04:00. The skipped hour makes it 05:00 and the
        // repeated one 03:00; this stops one second short of that.
        Do(Format("clock to \"{0}\"\nclock -1", end));
        EXPECT_EQ(Shop().GetGiftPackNormalRemainTime(), 1) << begin;
        EXPECT_EQ(Shop().GetNextGiftPackData(), pack) << begin;
        Do("clock +1");
        EXPECT_EQ(Shop().GetGiftPackNormalRemainTime(), 0) << begin;
        EXPECT_NE(Shop().GetNextGiftPackData(), pack) << begin;
    }
}

TEST_F(ShopSystemTest, TheSecondRewardIsEarnedAtTheLastCent) {
    EXPECT_FALSE(Shop().CanClaimPayReward());
    // 998 payments of a cent come to 9.98, and the next one to 9.99. As 0.01f is not exact, a
    // plain sum drifts on the way, and the limit has to be met to the cent all the same.
    for (int cent = 0; cent < 998; ++cent) IAPModule::PaySum(0.01f);
    EXPECT_TRUE(Shop().CanClaimFirstPayReward());
    EXPECT_FALSE(Shop().CanClaimSecondPayReward());
    IAPModule::PaySum(0.01f);
    EXPECT_TRUE(Shop().CanClaimSecondPayReward());
}

class ShopChestTest : public EngineTest {
protected:
    static const ShopChestData& Chest(int id) { return *ShopChestConfig::Instance().GetConfigByID(id); }
};

TEST_F(ShopChestTest, SingleChestsKeepToTheirOddsAndHoldEveryKind) {
    // At this number of draws the standard deviation of a share is at most about 0.35 points, so
    // the tolerance of 1.2 below is more than three of them.
    constexpr int Draws = 20000;
    using Odds = std::map<int, double>; // percent by quality
    for (const auto& [id, odds] : {std::pair{1, Odds{{1, 66}, {2, 30}, {3, 4}}}, {2, Odds{{2, 55}, {3, 38}, {4, 7}}}}) {
        Odds seen;
        std::set<int> kinds;
        for (int draw = 0; draw < Draws; ++draw) {
            for (const EquipPtr& piece : Chest(id).Draw()) {
                seen[static_cast<int>(piece->quality)] += 100.0 / Draws;
                kinds.insert(piece->id);
            }
        }
        // Has to come before the loop below, where seen[quality] would insert a missing quality
        // and change the size.
        EXPECT_EQ(seen.size(), odds.size());
        for (const auto& [quality, percent] : odds) EXPECT_NEAR(seen[quality], percent, 1.2) << id << " " << quality;
        EXPECT_EQ(kinds.size(), 20u);
    }
}

TEST_F(ShopChestTest, TenDrawsAlwaysHoldAnEpicAndOnlyForceOneWhenNeeded) {
    const auto isEpic = [](const EquipPtr& piece) { return piece->quality == EquipQuality::Quality4; };
    int plainTenths = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        const std::vector<EquipPtr> pieces = Chest(3).Draw();
        ASSERT_EQ(pieces.size(), 10u);
        ASSERT_TRUE(std::ranges::any_of(pieces, isEpic));
        // Counts the draws whose last piece is no epic. It would stay 0 if the tenth piece were
        // forced every time.
        plainTenths += !isEpic(pieces.back());
    }
    // That is 2000 * 0.48 * 0.93, or about 892, with a standard deviation of about 22.
    EXPECT_NEAR(plainTenths, 900, 80); // 48% have an epic among the nine, and 93% of those roll none for the tenth
}

} // namespace
} // namespace kelp

/*
 * Checks the lives a player spends to start a level: refills by ad with a daily limit, refills for
 * diamonds, repair of damaged numbers, and the level select that charges for a start. The tests
 * plant saved values, start the game at home and then act through the dialogs or the system.
 * Values are planted before a start because that is when they are read and the day's ads are
 * renewed.
 */
#include "fight/lives/BuyLifeDialog.h"
#include "fight/lives/JiJiaLifeConfig.h"
#include "fight/lives/JiJiaLifeSystem.h"
#include "fight/lives/SelectLevelDialog.h"
#include "meta/shop/screens/ShopDialog.h"
#include "support/PlayTest.h"
#include "support/Recorders.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {
namespace {

using LivesTest = PlayTest;

JiJiaLifeSystem& Lives() {
    return GetSystem<JiJiaLifeSystem>();
}

TEST_F(LivesTest, WatchedAdsPayThreeTimesUntilAStartOnAnotherDay) {
    Preset("returning");
    StartAtHome();
    RecordingAds& ads = RecordingAds::Install();
    // An ad that is broken off pays nothing and leaves the dialog open; the three watched ones
    // give 16 each, 150 + 48 = 198.
    for (const bool watched : {false, true, true, true}) {
        GetDialog<BuyLifeDialog>().Show();
        Do("tap BuyLifeDialog/Watch");
        ads.Finish(watched);
        EXPECT_EQ(DialogManager::Instance().IsActive<BuyLifeDialog>(), !watched);
    }
    EXPECT_EQ(ads.shown.back(), "Rewarded BuyLife");
    EXPECT_EQ(Lives().LifeCount.Value(), 150 + 3 * 16);
    GetDialog<BuyLifeDialog>().Show();
    Do("wait 0.5\nexpect hidden BuyLifeDialog/Watch\nexpect visible \"Left today: 0\"\nrestart\nclock +1d\nwait 0.1");
    // The day has changed but the game is still running; the limit is renewed at the next start.
    EXPECT_FALSE(Lives().CanGetLifeByAD());
    Do("restart");
    EXPECT_EQ(Lives().GetLifeByADRemainCount(), 3);
}

TEST_F(LivesTest, AClockSetBackGivesTheDaysAdsNoSecondTime) {
    Preset("returning");
    StartAtHome();
    for (int ad = 0; ad < 3; ++ad) Lives().HandleGetLifeByAD();
    // Each start after moving the clock: a day back, back to the day of the ads, then on to the next day.
    const std::pair<const char*, int> starts[] = {{"-1d", 0}, {"+1d", 0}, {"+1d", 3}};
    for (const auto& [move, remaining] : starts) {
        Do(Format("quit\nclock {0}", move));
        StartAtHome();
        EXPECT_EQ(Lives().GetLifeByADRemainCount(), remaining) << move;
    }
}

TEST_F(LivesTest, DiamondsBuyLivesBeyondFullOrOpenTheShop) {
    Preset("returning");
    Do("preset int:JiJiaLifeSystem_LifeCount 140");
    // 99 has to come first: it buys nothing and leaves 140 lives for the next round. 100 diamonds
    // buy the amount in the life data and close the dialog, while with 99 the shop opens and the
    // dialog stays.
    for (const int diamonds : {99, 100}) {
        Do(Format("preset int:AppCurrencyModel_Diamond {0}", diamonds));
        StartAtHome();
        const int bought = diamonds >= 100 ? Lives().GetLifeData().getLifeCost100Diamond : 0;
        GetDialog<BuyLifeDialog>().Show();
        Do("wait 0.5\ntap BuyLifeDialog/Buy\nwait 0.5");
        EXPECT_EQ(Lives().LifeCount.Value(), 140 + bought);
        EXPECT_EQ(Lives().LifeIsFull(), bought > 0);
        EXPECT_EQ(DialogManager::Instance().IsActive<ShopDialog>(), bought == 0);
        EXPECT_EQ(DialogManager::Instance().IsActive<BuyLifeDialog>(), bought == 0);
        Do(Format("expect saved int:AppCurrencyModel_Diamond == {0}\nquit", bought > 0 ? 0 : diamonds));
    }
}

TEST_F(LivesTest, LivesDamagedBelowZeroOpenAsNone) {
    Preset("returning");
    Do("preset int:JiJiaLifeSystem_LifeCount -7\npreset int:JiJiaLifeSystem_TodayGetLifeByADCount -2");
    StartAtHome();
    EXPECT_EQ(Lives().LifeCount.Value(), 0);
    // The zeros are also written back, so the save is repaired and not just the value in use.
    Do("expect saved int:JiJiaLifeSystem_LifeCount == 0\nexpect saved int:JiJiaLifeSystem_TodayGetLifeByADCount == 0");
}

TEST_F(LivesTest, TheLevelSelectOpensWithinItsPages) {
    Preset("returning");
    // With 1 unlocked there is no earlier page and nothing to start. With 16 the last page opens,
    // and starting level 15 takes 12 of the 150 lives, leaving 138.
    const std::pair<int, const char*> cases[] = {
        {1,
         "expect hidden SelectLevelDialog/Last\nexpect hidden SelectLevelDialog/Start\nexpect hidden "
         "SelectLevelDialog/Cost\n"
         "expect visible LevelViewItem[1]/Lock"},
        {16,
         "expect hidden SelectLevelDialog/Next\nexpect visible LevelViewItem[12]\ntap SelectLevelDialog/Start\n"
         "expect saved int:AppModel_CurrentLevel_Normal == 15\nexpect saved int:JiJiaLifeSystem_LifeCount == 138"}};
    for (const auto& [unlocked, lines] : cases) {
        Do(Format("preset int:AppModel_UnlockLevel_Normal {0}", unlocked));
        StartAtHome();
        GetDialog<SelectLevelDialog>().Show();
        Do(Format("wait 1\n{0}\nquit", lines));
    }
}

} // namespace
} // namespace kelp

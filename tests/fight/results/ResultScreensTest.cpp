/*
 * Checks the screens that end a fight: the offer to relive with its countdown, the win and fail
 * screens with their coins, and the damage statistics. A test starts a fight, sets awards or
 * balances, shows a dialog directly, then taps, lets an ad end and plays on. Coins reach the
 * wallet when the player leaves the screen or finishes its ad, and a won level moves the player on
 * when the screen is left. Where several cases share a fight, dialogs are closed directly, so that
 * the fight is not left.
 */
#include "drive/Target.h"
#include "engine/canvas/Pointer.h"
#include "engine/device/Device.h"
#include "fight/entry/GameFightSystem.h"
#include "fight/equipment/EquipSystem.h"
#include "fight/results/GameFailDialog.h"
#include "fight/results/GameReliveDialog.h"
#include "fight/results/GameWinDialog.h"
#include "fight/results/InGameStaticsDialog.h"
#include "shooter/stage/InGameStatistics.h"
#include "support/FightScreenTest.h"
#include "support/UnaskedScreens.h"

namespace kelp {
namespace {

using ResultScreensTest = FightScreenTest;

TEST_F(ResultScreensTest, TheReliveCountdownWaitsForAnAdAndEndsInTheFailScreen) {
    Fight(1);
    GetDialog<GameReliveDialog>().Show();
    // The countdown starts at 10: after 2.2 seconds it shows 7, and the 15 seconds of the ad do
    // not count. After the ad, 2.2 + 7 = 9.2 is still short of the end and 10.7 is past it.
    Do("wait 2.2\ntap ByAd\nwait 15\nexpect text Seconds == \"7\"");
    ads->Finish(false);
    driver.Play(7);
    EXPECT_FALSE(IsShown<GameFailDialog>());
    driver.Play(1.5);
    EXPECT_TRUE(IsShown<GameFailDialog>());
    EXPECT_NE(State(), GameState::Playing);
}

TEST_F(ResultScreensTest, AReliveBoughtInTheLastMomentHolds) {
    Fight(1);
    Wallet().Diamond.SetValue(100);
    GetDialog<GameReliveDialog>().Show();
    // The payment falls 0.2 seconds before the end, and the wait runs on to 10.3, past the moment
    // the fail screen would open.
    Do("wait 9.8\ntap ByDiamonds\nwait 0.5");
    EXPECT_EQ(Wallet().Diamond.Value(), 0);
    EXPECT_FALSE(IsShown<GameFailDialog>());
    EXPECT_EQ(State(), GameState::Playing);
}

TEST_F(ResultScreensTest, NoReliveForTooFewDiamondsOrForAnAdThatEndsAfterGivingUp) {
    Fight(1);
    GetDialog<GameReliveDialog>().Show();
    Do("tap ByAd\ntap GiveUp");
    ads->Finish(true);
    driver.Play(0.5);
    EXPECT_NE(State(), GameState::Playing);

    // Takes the fail screen away without leaving the fight, so that a second offer can be made in
    // it.
    GetDialog<GameFailDialog>().DeactivateDirectly();
    Wallet().Diamond.SetValue(99);
    GetDialog<GameReliveDialog>().Show();
    Do("tap ByDiamonds\nwait 0.5");
    EXPECT_EQ(Wallet().Diamond.Value(), 99);
    EXPECT_EQ(State(), GameState::Failure);
}

TEST_F(ResultScreensTest, TheReliveCountdownWaitsForTheShop) {
    Fight(1);
    GetDialog<GameReliveDialog>().Show();
    // 2.2 + 15 seconds would outlast the countdown if it ran on behind the shop. The last line
    // shows that it does go on after the shop closes.
    Do(R"(wait 2.2
          tap ByDiamonds
          wait 15
          tap ShopDialog/Close
          wait until tappable ByDiamonds within 2
          expect hidden GameFailDialog
          wait until visible GameFailDialog/Continue within 10)");
}

// The last wave falls, or the mecha does, while the player steers: the screen that opens waits for that finger to lift.
TEST_F(ResultScreensTest, WhatOpensAsTheFightEndsWaitsForTheSteeringFingerToLift) {
    for (const UnaskedScreen& unasked : {
             UnaskedScreen{"the win", [] { GetDialog<GameWinDialog>().Show(); }, "GameWinDialog/Continue",
                           "wait until scene Game"},
             {"the offer to relive", [] { GetDialog<GameReliveDialog>().Show(); }, "GameReliveDialog/GiveUp",
              "wait until visible GameFailDialog/Continue"},
             {"the loss", [] { GetDialog<GameFailDialog>().Show(); }, "GameFailDialog/Continue",
              "wait until scene Game"},
         }) {
        // The win and the loss lead out of the fight, so each screen gets a fight of its own.
        Fight(1);
        OpenUnderASteeringFinger(driver, unasked);
        driver.Quit();
    }
}

// Late in a fight the row of abilities fills the width of the screen under the timer: the diamond balance stays clear
// of it.
TEST_F(ResultScreensTest, TheReliveBalanceLeavesTheAbilityRowClear) {
    for (const char* screen : {"1080x1920", "1080x2400", "1440x1920"}) {
        Do(std::string("device screen ") + screen);
        Fight(1);
        GetDialog<GameReliveDialog>().Show();
        driver.Play(1);
        const Rect balance = ScreenRectOf(Target::Path("GameReliveDialog/DiamondBar").Objects().at(0)->GetRect());
        const Rect abilities = ScreenRectOf(Target::Path("Hud/Abilities").Objects().at(0)->GetRect());
        EXPECT_TRUE(balance.Intersection(abilities).IsEmpty()) << screen;
        const Rect whole = Rect::FromCorners(Vec2(0), Vec2(Device::Current().screenSize));
        // Cutting the balance to the screen leaves it unchanged, so it lies wholly on the screen.
        // Without this check, a balance pushed off the edge would pass as clear of the abilities.
        EXPECT_EQ(balance.Intersection(whole), balance) << screen;
        driver.Quit();
    }
}

TEST_F(ResultScreensTest, CoinsAreMergedAndAnAdAddsThreeTenths) {
    Fight(1);
    Stage().AddAwards({{GoodIDs::Money, 100}, {GoodIDs::Gem, 2}, {GoodIDs::Money, 50}}, true);
    GetDialog<GameWinDialog>().Show();
    // 100 and 50 coins become one entry of 150 beside the gems, and 0.3 * 150 = 45. An ad that is
    // broken off pays nothing, not even the 150; a finished one pays 195 at once and leaves the
    // screen without a tap on Continue.
    Do("wait 1\nexpect count GameWinDialog/Award == 2\nexpect text MoreCoins == \"+45\"\ntap MoreCoins");
    ads->Finish(false);
    EXPECT_EQ(Wallet().Coin.Value(), 0);
    Do("tap MoreCoins");
    ads->Finish(true);
    EXPECT_EQ(ads->shown.front(), "Rewarded GameWin");
    EXPECT_EQ(Wallet().Coin.Value(), 195);
    EXPECT_EQ(Wallet().Gem.Value(), 2);
    Do("wait until scene Game");
    EXPECT_EQ(State(), GameState::BeReady);
}

// A screen shown before the first wave is out (the debug panel's win, a death in the first seconds) has no coins, and a
// single coin makes a share of 0.3 that rounds to nothing: an ad would earn 0, so its button is locked on both screens.
// The same pooled screen opens it again once there are coins.
TEST_F(ResultScreensTest, TheAdButtonIsLockedWhileItWouldEarnNothing) {
    const struct {
        bool win;
        std::vector<RewardData> awards;
        bool locked;
    } cases[] = {
        {true, {}, true},
        {true, {{GoodIDs::Gem, 2}, {GoodIDs::Money, 1}}, true},
        {true, {{GoodIDs::Money, 10}}, false},
        {false, {}, true},
        {false, {{GoodIDs::Money, 1}}, true},
        {false, {{GoodIDs::Money, 10}}, false},
    };
    Fight(1);
    for (const auto& [win, awards, locked] : cases) {
        const std::string screen = win ? "GameWinDialog" : "GameFailDialog";
        SCOPED_TRACE(Format("{0} with {1} awards", screen, awards.size()));
        // The fourth case has no awards and follows one with 10 coins, yet expects +0: coins must
        // not carry over from case to case. 10 coins make a share of 3, enough to open the button.
        Stage().AddAwards(awards, true);
        if (win)
            GetDialog<GameWinDialog>().Show();
        else
            GetDialog<GameFailDialog>().Show();
        Do(Format("wait 1\nexpect {0}tappable {1}/MoreCoins", locked ? "not " : "", screen));
        if (locked) Do(Format("expect text {0}/MoreCoins/Label == \"+0\"", screen));
        GetDialog<GameWinDialog>().DeactivateDirectly();
        GetDialog<GameFailDialog>().DeactivateDirectly();
    }
}

TEST_F(ResultScreensTest, EquipmentRaisesTheCoinsOfALostFightAndWithThemTheAdsShare) {
    constexpr int ProspectorId = 43; // 40 % more coins from its fifth step
    GetSystem<EquipSystem>().AddLoadedEquip(Equip::Create(ProspectorId, EquipQuality::Quality5));
    Fight(1);
    Stage().AddAwards({{GoodIDs::Money, 100}, {GoodIDs::Gem, 10}}, true);
    GetDialog<GameFailDialog>().Show();
    Do("tap MoreCoins");
    ads->Finish(true);
    // The 100 coins become 140, and the ad's share is taken from that: 0.3 * 140 = 42. The gems
    // stay at 10.
    EXPECT_EQ(Wallet().Coin.Value(), 140 + 42);
    EXPECT_EQ(Wallet().Gem.Value(), 10);
}

TEST_F(ResultScreensTest, AnAdThatEndsAfterLeavingPaysNothing) {
    Fight(1);
    Stage().AddAwards({{GoodIDs::Money, 100}}, true);
    GetDialog<GameFailDialog>().Show();
    Do("tap MoreCoins\ntap GameFailDialog/Continue\nwait until scene Game");
    ads->Finish(true);
    // Leaving has paid the 100; the ad's 30 come too late.
    EXPECT_EQ(Wallet().Coin.Value(), 100);
}

TEST_F(ResultScreensTest, OnlyAWinOfTheHighestLevelUnlocksAnotherOnceTheScreenIsLeft) {
    Fight(7);
    AppModel& model = App::Instance().Model;
    for (const auto& [played, unlocked] : {std::pair{3, 7}, {7, 8}}) {
        // Fight(7) has already entered the fight of the first round. After that win the scene is
        // Game, so the second round has to enter again.
        if (played != 3) {
            GetSystem<GameFightSystem>().EnterFightScene(EnterFightType::ChuanSongMen);
            Do("wait until scene Main\nwait 1");
        }
        model.GetCurrentLevel().SetValue(played);
        GetDialog<GameWinDialog>().Show();
        EXPECT_EQ(model.GetCurrentLevel().Value(), played);
        Do("wait 1\ntap GameWinDialog/Continue\nwait until scene Game");
        // The level to play next moves on after either win, while the unlocked level stays at 7
        // for a win of level 3.
        EXPECT_EQ(model.GetCurrentLevel().Value(), played + 1);
        EXPECT_EQ(model.GetUnlockLevel().Value(), unlocked);
    }
}

TEST_F(ResultScreensTest, AGameClosedOnTheWinScreenPlaysTheSameLevelAgain) {
    Fight(7);
    Stage().AddAwards({{GoodIDs::Money, 100}}, true);
    GetDialog<GameWinDialog>().Show();
    // The win is counted as the screen opens, but the level, the unlock and the coins wait for the
    // player to leave it; a restart before that drops them.
    EXPECT_EQ(InGameStatistics::Instance().totalWinTimes.Value(), 1);
    driver.Restart();
    AppModel& model = App::Instance().Model;
    EXPECT_EQ(model.GetCurrentLevel().Value(), 7);
    EXPECT_EQ(model.GetUnlockLevel().Value(), 7);
    EXPECT_EQ(Wallet().Coin.Value(), 0);
}

TEST_F(ResultScreensTest, TheRecordIsTheLongestTimeSurvived) {
    Fight(1);
    GameManager::Instance().currentLevelTimeRecord.SetValue(90);
    // 40 seconds leave the record of 90 standing; 95 replace it.
    for (const auto& [seconds, record] : {std::pair{40, "01:30"}, {95, "01:35"}}) {
        Stage().playedTime.SetValue(seconds);
        GetDialog<GameFailDialog>().Show();
        Do(Format("wait 0.3\nexpect text GameFailDialog/Record == \"{0}\"", record));
        EXPECT_EQ(InGameStatistics::Instance().playedTime.Value(), seconds);
        GetDialog<GameFailDialog>().DeactivateDirectly();
    }
}

TEST_F(ResultScreensTest, StatisticsRankTheWeaponsByDamage) {
    Fight(1);
    GetDialog<InGameStaticsDialog>().Show();
    Do("wait 0.3\nexpect text Row[1]/Share == \"0%\"");
    GetDialog<InGameStaticsDialog>().DeactivateDirectly();

    // Together these make 3,000,000,000, more than a signed 32-bit number holds, so the shares
    // need a wider sum. The 0% above covers a total of zero.
    InGameStatistics::Instance().mainWeaponDamage.SetValue(1'000'000'000);
    InGameStatistics::Instance().traneitDamage.SetValue(2'000'000'000);
    GetDialog<InGameStaticsDialog>().Show();
    Do(R"(wait 0.3
          expect count InGameStaticsDialog/Row == 9
          expect text Row[1]/Name == "Lightning"
          expect text Row[1]/Share == "67%"
          expect text Row[2]/Share == "33%")");
}

} // namespace
} // namespace kelp

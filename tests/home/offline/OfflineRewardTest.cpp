/*
 * Plays the return to the game after a set time away and checks what the offline dialog offers,
 * when it pays and when it stays hidden. The fixture saves a base with a known income, and each
 * return rewrites the saved leaving time between a quit and a start. Amounts are then read from
 * the dialog's texts, from the save and from the running game.
 */
#include "core/app/App.h"
#include "core/goods/RewardClaimHandle.h"
#include "home/offline/OfflineRewardSystem.h"
#include "services/account/LocalUserData.h"
#include "support/PlayTest.h"
#include "support/Recorders.h"

namespace kelp {
namespace {

/// Two robots of level 1, a mine that adds 2 and a cart that adds 1: 13.5 coins and 54 experience a minute.
class OfflineRewardTest : public PlayTest {
protected:
    OfflineRewardTest() {
        Preset("mid");
        Do(R"(preset int:RobotSystem_UnlockRobotCount 2
              preset string:BuildingModel_KuangJing '{"target":[{"type":103,"level":1,"levelMax":2}]}'
              preset int:PlayerLevelSystem_PlayerExp 0)");
    }

    // Negative minutes put the leaving time in the future. The time is preset after the quit, so
    // that nothing saved on quitting can replace it.
    void ComeBackAfter(int minutes, bool isSignedIn = true) {
        driver.Quit();
        Do(Format("preset string:OfflineRewardSystem_OfflineTimeStr \"{0}\"",
                  Clock::Now().AddSeconds(-60 * minutes).ToString()));
        Do("start\nwait until scene Game");
        // The server time is in milliseconds, and 0 stands for a player who is not signed in. It
        // is set before the wait in which the dialog may appear.
        App::Instance().LocalUser->User.server_time = isSignedIn ? Clock::SinceEpoch().microseconds / 1000 : 0;
        Do("wait 1");
    }
};

TEST_F(OfflineRewardTest, TheClaimPaysWhenTheCoinsArriveAndIsOfferedOnce) {
    ComeBackAfter(10);
    // Ten minutes give 135 coins and 540 experience; half of 135 is 67.5, shown as 67. Right after
    // the tap the save still holds 1280, and only later 1415.
    Do(R"(expect text OfflineRewardDialog/Coins == "135"
          expect text OfflineRewardDialog/Experience == "540"
          expect text OfflineRewardDialog/Bonus == "+67"
          tap OfflineRewardDialog/Claim
          expect saved int:AppCurrencyModel_Coin == 1280
          wait 2
          expect saved int:AppCurrencyModel_Coin == 1415
          expect saved int:PlayerLevelSystem_PlayerExp == 540)");
    OfflineRewardSystem& offline = GetSystem<OfflineRewardSystem>();
    EXPECT_EQ(offline.GetOfflinePassMinute(), 0);

    // Even a full day on the clock brings no second offer when the game is entered again in the
    // same run.
    offline.SetOfflineTime(Clock::Now().AddDays(-1));
    App::Instance().EnterGame();
    Do("wait 1\nexpect hidden OfflineRewardDialog");
}

TEST_F(OfflineRewardTest, OnlyAWatchedAdAddsHalfAndQuittingMidFlightLosesNothing) {
    ComeBackAfter(10);
    RecordingAds& ads = RecordingAds::Install();
    Do("tap ClaimWithAd");
    ads.Finish(false);
    Do("tap ClaimWithAd");
    ads.Finish(true);
    EXPECT_EQ(ads.shown, Lines(2, "Rewarded OfflineReward"));
    // 1280 + 135 + 67 = 1482: the quit comes while the coins still fly, yet the save has them all.
    Do("wait 0.2\nquit\nexpect saved int:AppCurrencyModel_Coin == 1482\nexpect saved int:PlayerLevelSystem_PlayerExp "
       "== 540");
}

TEST_F(OfflineRewardTest, ItNeedsASignInARobotAndEnoughTimeAndIsCapped) {
    for (const auto& [minutes, isSignedIn] : {std::pair(5, true), {-90, true}, {10, false}}) {
        ComeBackAfter(minutes, isSignedIn);
        Do("expect hidden OfflineRewardDialog");
    }
    ComeBackAfter(5000);
    // 3240 coins at 13.5 a minute are 240 minutes, so the other 4760 pay nothing. The research
    // place goes back to 1 along with the robot count, since a later place could make the repair
    // at start hand a robot back.
    Do("expect text OfflineRewardDialog/Coins == \"3240\"\nquit\npreset int:TechSystem_NeedUnlockID 1\npreset "
       "int:RobotSystem_UnlockRobotCount 0");
    ComeBackAfter(10);
    Do("expect hidden OfflineRewardDialog");
}

TEST_F(OfflineRewardTest, AnHourOfIncomeIsWorthTheFinishedBasesRate) {
    Preset("finished");
    RewardClaimHandle::ClaimReward({GoodIDs::OfflineRewardOneHourMoney, 2}, GetRewardWay::Shop, false, false);
    EXPECT_EQ(App::Instance().CurrencyModel.Coin.Value(), 48600 + 2 * 8910);
}

} // namespace
} // namespace kelp

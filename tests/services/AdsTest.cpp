#include "core/app/App.h"
#include "core/app/RemoteControlSystem.h"
#include "engine/base/Clock.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "home/guide/BuildGuideSystem.h"
#include "home/joystick/JoystickSystem.h"
#include "meta/shop/offers/RemoveADDialog.h"
#include "services/SDKManager.h"
#include "services/ads/ADLoadingDialog.h"
#include "services/ads/ADNoticeDialog.h"
#include "services/ads/ADSystem.h"
#include "services/ads/AdMediationManager.h"
#include "standins/StandIns.h"
#include "support/EngineTest.h"
#include "support/PlayTest.h"
#include "support/Recorders.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/screens/SettingDialog.h"

namespace kelp {
namespace {

using namespace testing;

class AdsTest : public EngineTest {
protected:
    // Saved values outlast the restart, so a second launch stands for the next start of the same
    // game. The failures are set before the SDK starts, so that its first loads already meet them.
    // Recording begins last and leaves out the events of the start itself.
    void Launch(const Lines& failing = {}) {
        Restart();
        for (const std::string& service : failing) StandIns::SetFails(service, true);
        LoadObjects(R"([{"name": "Bootstrap", "BasicCheck": {}}])");
        SDKManager::InitSDK();
        Frames(5);
        events = &RecordAnalytics();
    }

    // The close button is expected to be there after 3.1 s. The frames after the tap let the ad's
    // closing and the answer go through before the caller looks.
    void SitThroughAd() {
        Play(3.1);
        ASSERT_TRUE(At("TestAd/SafeArea/Close").IsActiveSelf());
        At("TestAd/SafeArea/Close").Get<Button>().OnClick.Raise();
        Frames(3);
    }

    /// The requester's answers, among the events of the ads' own flow.
    Lines Flow() const {
        Lines flow;
        for (const std::string& event : *events)
            if (event.starts_with("AD_Reward") || event.starts_with("AD_Insert") || event.starts_with("answer"))
                flow.push_back(event);
        return flow;
    }

    static ADSystem& Rules() { return GetSystem<ADSystem>(); }
    template <class T>
    static bool IsOpen() {
        return DialogManager::Instance().IsActive<T>();
    }

    Lines* events = nullptr;
    // Puts the answer into the same list as the analytics, so a test can check its place among
    // them. It reads the pointer when called, and so writes to the list of the latest launch.
    ADCallback note = [this](bool success) { events->push_back(Format("answer {0}", success)); };
};

TEST_F(AdsTest, PacingFollowsTheRemoteTypeAndTheDaysCount) {
    struct Case {
        int type, shownToday, seconds, firstLevelWithAd;
    };
    // With type 1 and none shown, the ad falls due after 240 s and a fight may end with one from
    // level 3. Type 7 gets the same pace as type 2.
    for (const Case& pace : {Case{1, 0, 240, 3}, {1, 1, 120, 3}, {2, 0, 300, 4}, {2, 5, 180, 4}, {7, 1, 180, 4}}) {
        SCOPED_TRACE(Format("type {0}, {1} shown", pace.type, pace.shownToday));
        Launch();
        GetSystem<RemoteControlSystem>().AutoADType.SetValue(pace.type);
        Rules().UnlockAutoAD.SetValue(true);
        Rules().todayShowInsertInBuildingCount.SetValue(pace.shownToday);
        Rules().ResetShowInsertInBuildingTime();
        // The passes build on each other: for 240 s the first jumps 239 s and expects nothing, and
        // the second adds the last second. The level moves likewise, from one below the first
        // level with an ad to that level.
        for (const bool isDue : {false, true}) {
            Clock::Jump(TimeSpan::FromSeconds(isDue ? 1 : pace.seconds - 1));
            Frames();
            Rules().CheckAutoInterInBuilding();
            EXPECT_EQ(IsOpen<ADNoticeDialog>(), isDue);
            App::Instance().Model.GetUnlockLevel().SetValue(pace.firstLevelWithAd - !isDue);
            EXPECT_EQ(Rules().CanShowInterWhenFightEnd(), isDue);
        }
    }
}

TEST_F(AdsTest, AWatchedRewardedAdPutsOffTheAutomaticOne) {
    Launch();
    Rules().UnlockAutoAD.SetValue(true);
    // Longer than the longest interval in the pacing test, 300 s, so the automatic ad is surely
    // due.
    Clock::Jump(TimeSpan::FromSeconds(1000));
    ADMudule::ShowRewardedAd("FlyShop", note);
    Rules().CheckAutoInterInBuilding(); // nor does one start behind it
    SitThroughAd();
    // Still within the same 1000 s jump, so a notice here would mean that the watched ad had not
    // restarted the interval.
    Rules().CheckAutoInterInBuilding();
    EXPECT_FALSE(IsOpen<ADNoticeDialog>());
    EXPECT_THAT(Flow(), ElementsAre("AD_Reward_Triger pos=FlyShop", "AD_Reward_Watch pos=FlyShop", "answer True",
                                    "AD_Reward_Completed"));
    EXPECT_THAT(*events, Contains(HasSubstr("stand-in")));
    EXPECT_EQ(SDKManager::GetShowADRewardCount(), 1);
}

// When it is due the player may be steering the rover or reading a screen, whose taps it would take.
TEST_F(AdsTest, TheNoticeWaitsUntilNoFingerIsDownAndNoOtherScreenIsOpen) {
    const auto finger = [](TouchPhase phase) { Input::Current().Queue({phase, 0, Vec2(100)}); };
    struct Case {
        const char* busy;
        std::function<void()> begin, end;
        bool isStillDue; // when the pause comes
    };
    for (const Case& busy : {
             Case{"a finger is down", [&] { finger(TouchPhase::Began); }, [&] { finger(TouchPhase::Ended); }, true},
             {"a screen is open", [] { GetDialog<SettingDialog>().Show(); },
              [] { GetDialog<SettingDialog>().Deactivate(); }, true},
             {"a finger is down while a rewarded ad restarts the timer", [&] { finger(TouchPhase::Began); },
              [&] {
                  // The restart comes before the finger lifts, so by the time of the pause the ad
                  // is no longer due and the earlier request must not open the notice.
                  Rules().ResetShowInsertInBuildingTime();
                  finger(TouchPhase::Ended);
              },
              false},
         }) {
        SCOPED_TRACE(busy.busy);
        Launch();
        Rules().UnlockAutoAD.SetValue(true);
        Clock::Jump(TimeSpan::FromSeconds(1000));
        busy.begin();
        // The queued touch is taken in by a frame, so it has to run before the ad is asked for.
        Frames();
        Rules().CheckAutoInterInBuilding();
        Frames();
        EXPECT_FALSE(IsOpen<ADNoticeDialog>());
        Play(5);
        Rules().CheckAutoInterInBuilding(); // as the home scene asks every 5 s
        Play(5);
        EXPECT_FALSE(IsOpen<ADNoticeDialog>());
        busy.end();
        // Nothing asks again after the player is free: the request made while busy has to be
        // remembered and carried out.
        Play(1.5); // a closing screen has gone, and a quiet second has passed
        EXPECT_EQ(IsOpen<ADNoticeDialog>(), busy.isStillDue);
    }
}

/// The automatic ad falls due in the home base while the player is busy there.
class AdBreakTest : public PlayTest {
protected:
    void StartWatching() {
        // Looks in each frame and keeps what it saw, so that a notice which opened and closed
        // again between two checks still counts.
        Engine::Current().On(Phase::Commit).Subscribe(watcher, [this] {
            hasNoticeOpened = hasNoticeOpened || DialogManager::Instance().IsActive<ADNoticeDialog>();
        });
    }
    /// Lets its interval run out. The flying shop may land meanwhile, with a camera shot of its own.
    static void LetTimePass() { Clock::Jump(TimeSpan::FromSeconds(300)); }
    /// The home base asks whether it is due, as it does every five seconds.
    static void Ask() { GetSystem<ADSystem>().CheckAutoInterInBuilding(); }
    bool WaitForTheShotsToEnd() {
        // A camera shot pauses the joystick, which is how its end is recognised. The result is
        // false if the stick is still paused after 10 s.
        return driver.PlayUntil([] { return !GetSystem<JoystickSystem>().IsPaused(); }, 10);
    }
    /// Holds the stick for a while, to the east or the west along the road.
    void Stroke(float east, double seconds, const std::function<void()>& meanwhile = {}) {
        const Vec2 middle = Vec2(Device::Current().screenSize) * 0.5f;
        driver.Press(middle);
        driver.MoveTo(middle + Vec2(east * 100, 0), 0.3);
        // Runs with the finger down and the stick already pushed, so that a request for the ad
        // falls in the middle of the stroke.
        if (meanwhile) meanwhile();
        driver.Play(seconds);
        driver.Release();
    }

    bool hasNoticeOpened = false; // since the last look
    Tracked watcher;              // ends the watching before the game that it watches is torn down
};

// Between two strokes the player lifts the finger for a moment, and a camera shot shows what to do next: neither is a
// pause. The ad waits for one, and the player's tap after it goes to the notice's reward.
TEST_F(AdBreakTest, TheNoticeWaitsForAPauseInPlayAndTheTapAfterItLands) {
    Preset("mid");
    Do("preset bool:ADSystem_UnlockAutoAD true");
    StartAtHome();
    ASSERT_TRUE(DialogManager::Instance().ListActiveDialog.empty());
    StartWatching();
    struct Case {
        const char* busy;
        std::function<void()> play;
    };
    for (const Case& busy : {
             Case{"two strokes of the stick, 0.2 s apart",
                  [this] {
                      LetTimePass();
                      driver.Play(1.5); // the flying shop looks once a second
                      ASSERT_TRUE(WaitForTheShotsToEnd());
                      Stroke(1, 1.5, Ask);
                      driver.Play(0.2);
                      Stroke(-1, 1.5);
                      // Had a camera shot begun, it could have held the notice back in place of
                      // the strokes, and the case would prove nothing about them.
                      ASSERT_FALSE(GetSystem<JoystickSystem>().IsPaused()) << "a shot";
                  }},
             {"the guide's camera shot of the lab",
              [this] {
                  BuildGuideSystem::PointAtBuilding(BuildingType::KeYanSuo, BeFocusedType::LevelUp);
                  ASSERT_TRUE(GetSystem<JoystickSystem>().IsPaused()) << "no shot";
                  LetTimePass();
                  Ask();
                  ASSERT_TRUE(WaitForTheShotsToEnd());
              }},
         }) {
        SCOPED_TRACE(busy.busy);
        // The notice of the case before would otherwise count against this one.
        hasNoticeOpened = false;
        busy.play();
        // The two waits enclose the second of quiet: nothing may have opened after 0.8 s, and the
        // notice must be there after 1.2 s.
        driver.Play(0.8);
        EXPECT_FALSE(hasNoticeOpened);
        driver.Play(0.4);
        EXPECT_TRUE(DialogManager::Instance().IsActive<ADNoticeDialog>()) << "after a second's pause";
        const int coins = App::Instance().CurrencyModel.Coin.Value();
        Do("watch ad\ntap ADNoticeDialog/Claim");
        EXPECT_EQ(App::Instance().CurrencyModel.Coin.Value(), coins + 3000);
        // The offer may follow the ad. It is closed so that the next case starts without a screen
        // that would itself hold the notice back.
        if (DialogManager::Instance().IsActive<RemoveADDialog>()) Do("tap RemoveADDialog/Close\nwait 1");
    }
}

TEST_F(AdsTest, AFightThatStartsCallsTheAnnouncedAdOff) {
    Launch();
    Rules().UnlockAutoAD.SetValue(true);
    GetDialog<ADNoticeDialog>().ShowForNotice();
    // An empty scene is enough, since it is the change of scene that has to call the ad off.
    WriteContent("scenes/Main.json", R"({"objects": []})");
    engine->LoadScene("Main");
    Play(3);
    EXPECT_THAT(Flow(), IsEmpty());
    EXPECT_FALSE(IsOpen<ADNoticeDialog>());
}

TEST_F(AdsTest, TheDaysCountEndsOnlyAtAStartOnAnotherDay) {
    Launch();
    // Both have to be false here, and both true after the next launch, when the saved counts stand
    // at 2.
    EXPECT_FALSE(ADMudule::CanShowAutoAD() || Rules().CanShowRemoveADUI());
    Rules().showAutoInsertADCount.SetValue(2);
    Rules().todayShowInsertInBuildingCount.SetValue(2);
    Launch();
    EXPECT_TRUE(ADMudule::CanShowAutoAD() && Rules().CanShowRemoveADUI());
    // Midnight passes while the game runs, and the count stays at 2. The launch after it brings it
    // to 0.
    Clock::Jump(TimeSpan::FromDays(1));
    Play(2);
    EXPECT_EQ(Rules().todayShowInsertInBuildingCount.Value(), 2);
    Launch();
    EXPECT_EQ(Rules().todayShowInsertInBuildingCount.Value(), 0);
}

TEST_F(AdsTest, FailedLoadsBackOffUntilOneSucceeds) {
    for (const auto& [format, service] :
         {std::pair(AdFormat::Interstitial, "interstitial"), {AdFormat::Rewarded, "rewarded"}}) {
        Launch({service});
        std::vector<int> gaps;
        double last = Time::Now();
        AdEvents& unit = AdMediation::Current().Events(format);
        // The exchange measures the time since the last failure and makes now the new start in one
        // step.
        unit.OnLoadFailed.Subscribe(
            {}, [&] { gaps.push_back(RoundToInt(Time::Now() - std::exchange(last, Time::Now()))); });
        Play(95);
        // The first load failed during the launch, so the first gap is the wait before its first
        // retry. The waits double up to a limit of 30 s and add up to 90 s, which leaves the next
        // retry, due at 120 s, outside the 95 s.
        EXPECT_THAT(gaps, ElementsAre(2, 4, 8, 16, 30, 30)) << service;

        StandIns::SetFails(service, false);
        // Long enough for that retry at 120 s, which now succeeds and has to reset the wait.
        Play(30);
        StandIns::SetFails(service, true);
        gaps.clear();
        last = Time::Now();
        AdMediation::Current().Load({format, ""});
        Play(3);
        // The load asked for by hand fails at once, and its retry comes 2 s later. Without the
        // reset the wait would still be 30 s.
        EXPECT_THAT(gaps, ElementsAre(0, 2)) << service;
    }
}

TEST_F(AdsTest, TheWaitForARewardedAdEndsInOneOfThreeWays) {
    struct Case {
        Lines failing;
        bool recovers;
        double seconds; // until the wait is over
        Lines flow;
    };
    const std::string replace = "AD_Insertitial_Triger pos=Replace";
    const Case cases[] = {
        {{"rewarded"},
         true,
         2,
         {"AD_Reward_Loading_Yes", "AD_Reward_Watch pos=BuyLife", "answer True", "AD_Reward_Completed"}},
        {{"rewarded"}, false, 10, {replace, "AD_Reward_Loading_Replace", "answer True"}},
        {{"ads"}, false, 10, {replace, "AD_Insertitial_No", "AD_Reward_Loading_No", "answer False"}}};
    for (const Case& wait : cases) {
        // The second event differs in all the cases, so it serves as their name.
        SCOPED_TRACE(wait.flow[1]);
        Launch(wait.failing);
        App::Instance().Model.SetAdRemoved(); // which does not stop the replacement
        Play(0.5);
        ADMudule::ShowRewardedAd("BuyLife", note);
        if (wait.recovers) StandIns::SetFails("rewarded", false);
        // Stops just short of the end. A 10 s wait that began at 0.5 s has run for 9.5 s here and
        // for 10.3 s after the next step. In the first case the retry, 2 s after the failed load
        // at launch, ends it sooner.
        Play(wait.seconds - 0.5);
        EXPECT_TRUE(IsOpen<ADLoadingDialog>());
        EXPECT_THAT(Flow(), ElementsAre("AD_Reward_Triger pos=BuyLife", "AD_Reward_Loading"));
        // What is compared at the end is then only what the end of the wait brought about.
        events->clear();
        Play(0.8);
        if (wait.flow.back() != "answer False")
            SitThroughAd();
        else
            EXPECT_EQ(At("BasicComponent/Screens/Overlay/Toast/Label").Get<Text>().GetText(),
                      LocalizationManager::GetTextByTag("video_not_ready"));
        Play(2);
        EXPECT_EQ(Flow(), wait.flow);
        EXPECT_FALSE(IsOpen<ADLoadingDialog>());
    }
}

TEST_F(AdsTest, AnAdThatFailsToDisplayAnswersFalseAndIsLoadedAgain) {
    // Loading still works and only the display fails, which is why both ads can be ready again at
    // the end.
    Launch({"ad display"});
    Rules().UnlockAutoAD.SetValue(true);
    ADMudule::ShowRewardedAd("PlayerRelife", note);
    ADMudule::ShowInterstitialAds("FightEndWin", note);
    Frames(5);
    EXPECT_THAT(Flow(),
                AllOf(Contains("answer False").Times(2), Contains("AD_Reward_Cancel"), Not(Contains("answer True"))));
    EXPECT_TRUE(ADMudule::IsRewardedAdReady() && ADMudule::IsInterstitialReady());
    EXPECT_EQ(Rules().showAutoInsertADCount.Value(), 0);
}

TEST_F(AdsTest, ABannerThatLoadsLateShowsOnlyIfItIsStillWanted) {
    for (const bool isWanted : {false, true}) {
        Launch({"banner"});
        SDKManager::ShowBanner();
        if (!isWanted) SDKManager::HideBanner();
        EXPECT_FALSE(At("TestBanner").IsActiveSelf());
        StandIns::SetFails("banner", false);
        // Asks for the load directly instead of waiting for a retry. The banner was wanted or
        // given up while there was none, and that wish has to be kept until it loads.
        AdMediation::Current().Load({AdFormat::Banner, ""});
        Frames(3);
        EXPECT_EQ(At("TestBanner").IsActiveSelf(), isWanted);
    }
}

TEST_F(AdsTest, TheMRecHasItsUsualHeightUntilItExists) {
    Launch();
    // Before the view is created its height is reckoned as 250 times the screen density.
    // Afterwards it is measured from the real object.
    EXPECT_FLOAT_EQ(SDKManager::GetShowMRecDisBottom(), 250 * SDKManager::GetScreenDensity());
    AdMediationManager::Instance().InitializeMRecAds();
    Frames(2);
    SDKManager::ShowMRec();
    Frames(2);
    EXPECT_NEAR(SDKManager::GetShowMRecDisBottom(), 375, 1); // 750 units at half size
    EXPECT_NEAR(SDKManager::GetMRecLayout().y, 0, 1);
}

} // namespace
} // namespace kelp

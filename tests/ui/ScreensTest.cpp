/*
 * Drives the game's dialogs, reward displays, wallet bars, localized texts and toasts on the
 * simulated clock, and checks them at chosen moments. Screens come from DialogManager after Boot;
 * smaller parts are spawned from JSON. Much of this happens over time, so a test often changes a
 * value, plays a stretch just short of or just past a deadline, and looks at the result. Changes
 * that overlap, such as a second toast or a payment in flight, are made on purpose before the
 * first has ended.
 */
#include "core/app/App.h"
#include "core/save/Storage.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/Text.h"
#include "engine/device/Input.h"
#include "fight/lives/JiJiaLifeSystem.h"
#include "support/EngineTest.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/LocalizedText.h"
#include "ui/rewards/GetRewardDialog.h"
#include "ui/rewards/RewardEffect.h"
#include "ui/rewards/RewardEntry.h"
#include "ui/screens/FloatingWindow.h"
#include "ui/screens/SettingDialog.h"
#include "ui/screens/WaitingDialog.h"
#include "ui/screens/WarningDialog.h"
#include "ui/screens/YesNoDialog.h"

namespace kelp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ScreensTest : public EngineTest {
protected:
    ScreensTest() { Boot(); }

    // Restart leaves a run without these objects, so a test that needs the screens again has to
    // call this after it.
    void Boot() { LoadObjects(R"([{"name": "Bootstrap", "BasicCheck": {}}])"); }

    // Finds a button by its object's name alone, also one that is hidden at the moment, and
    // returns the first match. Throws if there is none.
    static Button& ButtonOf(const Dialog& dialog, std::string_view name) {
        for (Button* button : dialog.Object().FindAllInChildren<Button>(Search::IncludeInactive))
            if (button->Object().Name() == name) return *button;
        throw std::runtime_error("no such button");
    }
};

TEST_F(ScreensTest, AHidingScreenTakesNoSecondTapAndClosesOnce) {
    YesNoDialog& dialog = GetDialog<YesNoDialog>();
    std::vector<std::string> calls;
    dialog.Show(
        "Sure?", [&] { calls.emplace_back("ok"); }, [&] { calls.emplace_back("no"); });
    dialog.OnClose = [&] { calls.emplace_back("close"); };
    Play(0.3); // it has opened, since it comes by itself
    // Click calls the button directly, without a finger. The first one starts the hiding; the
    // second Ok, the No and the Deactivate fall into that time and must add no call.
    ButtonOf(dialog, "Ok").Click();
    ButtonOf(dialog, "Ok").Click();
    ButtonOf(dialog, "No").Click();
    dialog.Deactivate();
    dialog.Activate(); // too early: it ends closed
    EXPECT_THAT(calls, ElementsAre("ok", "close"));
    // OnClose has already run by now, but the screen stays active until its hiding is over, within
    // the next 0.25 s.
    EXPECT_TRUE(DialogManager::Instance().IsActive<YesNoDialog>());
    Play(0.25);
    EXPECT_FALSE(DialogManager::Instance().HaveActiveDialog());

    // Once fully closed, the screen opens again and its buttons work, so the lock from the last
    // hiding does not stick.
    dialog.Activate();
    ButtonOf(dialog, "No").Click();
    EXPECT_EQ(calls.back(), "no");
}

// It opens by itself while the player steers, or taps for something else that it now covers.
TEST_F(ScreensTest, AScreenThatOpensByItselfTakesNoTapUntilItHasOpenedAndNoFingerIsDown) {
    // One run of the test. In the second case the finger comes down at 0.1 s, during the opening,
    // and lifts at 1 s, after it: the tap is refused because of when it began.
    struct Case {
        const char* gesture;
        bool isAsked, isSteering; // a finger that is down from before the screen opens until the end
        double downAt, upAt;      // of the tapping finger, in seconds after the screen began to open
    };
    constexpr int Steering = 0, Tapping = 1;
    // A point near the corner, for the steering finger, away from the Ok button.
    const Vec2 elsewhere(10);
    int clicks = 0;
    for (const Case& gesture : {Case{"a tap as it opens", false, false, 0.05, 0.1},
                                {"a finger that came down as it opened and is lifted after", false, false, 0.1, 1},
                                {"a tap while the finger that steers is still down", false, true, 1, 1.1},
                                {"a tap as a screen that was asked for opens", true, false, 0.05, 0.1}}) {
        SCOPED_TRACE(gesture.gesture);
        // Gives each case a fresh run, so no finger, open screen or click handler is left from the
        // one before.
        Restart();
        Boot();
        YesNoDialog& dialog = GetDialog<YesNoDialog>();
        Button& ok = ButtonOf(dialog, "Ok");
        clicks = 0;
        ok.OnClick.Subscribe(&dialog, [&] { ++clicks; });
        // Queues one event and runs a frame to have it handled. Each call thus costs 1/60 s, and
        // the real moments lie slightly after downAt and upAt. The button's centre is measured at
        // the time of the touch, since the screen may still be moving.
        const auto touch = [&](TouchPhase phase, int finger) {
            Input::Current().Queue(
                {phase, finger, finger == Steering ? elsewhere : ScreenRectOf(ok.GetRect()).Center()});
            Frames();
        };

        // The steering finger has to be down before the screen opens; that is the situation under
        // test.
        if (gesture.isSteering) touch(TouchPhase::Began, Steering);
        if (gesture.isAsked)
            dialog.Activate();
        else
            dialog.ActivateUnasked();
        Play(gesture.downAt);
        touch(TouchPhase::Began, Tapping);
        Play(gesture.upAt - gesture.downAt);
        touch(TouchPhase::Ended, Tapping);
        if (gesture.isSteering) touch(TouchPhase::Ended, Steering);
        // A screen that the player asked for takes the tap even during its opening; one that came
        // by itself must have ignored it.
        EXPECT_EQ(clicks, gesture.isAsked ? 1 : 0);
        if (gesture.isAsked) continue;
        // With no finger down and the opening long past, an ordinary tap must now land, so the
        // earlier refusal was not for good.
        Play(0.5);
        touch(TouchPhase::Began, Tapping);
        touch(TouchPhase::Ended, Tapping);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(ScreensTest, AnOldHideDelayDoesNotCloseTheNextShowing) {
    SettingDialog& dialog = GetDialog<SettingDialog>();
    dialog.Show();
    // Starts a delayed hide, and the direct one then closes the screen at once. If the delay were
    // still running after the next Show, it would close that showing within the 1.5 s.
    dialog.Deactivate();
    dialog.DeactivateDirectly();
    dialog.Show();
    Play(1.5);
    EXPECT_TRUE(dialog.IsActive());
}

TEST_F(ScreensTest, LaterScreensStandHigherAndOnlyClosedOnesAreDropped) {
    DialogManager& manager = DialogManager::Instance();
    // The references tell whether a dialog still exists: one turns false when its dialog has been
    // destroyed, which is checked below.
    const Ref<Dialog> settings = GetDialog<SettingDialog>(), waiting = GetDialog<WaitingDialog>();
    waiting->Activate();
    settings->Activate();
    // The waiting screen opened first and still stands higher: 900 is its fixed place, while
    // settings takes its order from the manager's running number.
    EXPECT_EQ(waiting->FixedGetCanvas().sortingOrder, 900);
    EXPECT_EQ(settings->FixedGetCanvas().sortingOrder, 102);

    settings->DeactivateDirectly();
    manager.ClearAllDialog();
    // Stops just short of the moment when the waiting screen gives up by itself. It is still open,
    // so the clearing must spare it, and the running number must stay at 102.
    Play(14.9);
    EXPECT_FALSE(settings);
    EXPECT_TRUE(waiting->IsActive());
    EXPECT_EQ(manager.NowSortingOrder, 102);

    // Now 15.4 s have passed. With no screen open any more, the clearing takes the running number
    // back to 100.
    Play(0.5); // the waiting screen gives up
    manager.ClearAllDialog();
    EXPECT_EQ(manager.NowSortingOrder, 100);
    EXPECT_THAT([&] { manager.GetDialog("Nowhere"); }, testing::ThrowsMessage<DataError>(HasSubstr("Dialogs/Nowhere")));
}

TEST_F(ScreensTest, OrdinaryScreensStayBelowTopMostOnesHoweverOftenTheyOpen) {
    const Ref<Dialog> waiting = GetDialog<WaitingDialog>(), settings = GetDialog<SettingDialog>();
    Dialog& notice = DialogManager::Instance().GetDialog("OfflineRewardNoticeDialog");
    waiting->Activate();
    settings->Activate();
    // Counts the wrong orders instead of checking inside the loop, so a failure gives one message
    // and not up to a thousand.
    int misplaced = 0;
    // Enough showings to expose a number that only grows: even one step each would take it from
    // 102 to 1102, past the 900 of the waiting screen.
    for (int showing = 0; showing < 1000; ++showing) {
        notice.Activate();
        const int order = notice.FixedGetCanvas().sortingOrder;
        misplaced += order <= settings->FixedGetCanvas().sortingOrder || order >= 900;
        notice.DeactivateDirectly();
    }
    EXPECT_EQ(misplaced, 0);
    EXPECT_EQ(waiting->FixedGetCanvas().sortingOrder, 900);
}

TEST_F(ScreensTest, TheWarningCallsBackAndThenClosesItself) {
    WarningDialog& warning = GetDialog<WarningDialog>();
    // Three outcomes: empty while the callback has not run, true if the warning was still open
    // when it ran, false if it had closed before.
    std::optional<bool> wasOpen;
    warning.ShowAll([&] { wasOpen = warning.IsActive(); });
    // The callback is due between 2.6 and 2.8 s, so the two stretches enclose it.
    Play(2.6);
    EXPECT_EQ(wasOpen, std::nullopt);
    Play(0.2);
    EXPECT_EQ(wasOpen, true);
    EXPECT_FALSE(warning.IsActive());
}

TEST_F(ScreensTest, TheRewardListShowsOnlyThisShowingsRewards) {
    GetRewardDialog& dialog = GetDialog<GetRewardDialog>();
    dialog.Show({{GoodIDs::Gem, 1}, {GoodIDs::Gem, 2}, {GoodIDs::Gem, 3}}, nullptr);
    dialog.DeactivateDirectly();
    dialog.Show({{GoodIDs::Money, 250}}, nullptr);
    // This search skips inactive objects, so entries kept hidden for reuse do not count; three
    // gems left in view would make four.
    const std::vector<RewardEntry*> entries = dialog.Object().FindAllInChildren<RewardEntry>();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->Object().FindInChildren<Text>()->GetText(), "+250");
}

TEST_F(ScreensTest, AnEntryShowsAPieceOnItsQualityAndGoodsOnTheirOwnFrameEvenWhenReused) {
    RewardEntry& entry =
        *Spawn(R"({"Canvas": {}, "children": [{"use": "ui/RewardEntry"}]})").FindInChildren<RewardEntry>();
    const Image& frame = entry.Object().Get<Image>();
    const Text& count = entry.GetTransform().Find("Count")->Object().Get<Text>();
    const Text& level = entry.GetTransform().Find("Level")->Object().Get<Text>();
    // The frame's sprite before any reward is shown, kept to compare with after the entry has been
    // used.
    const Sprite plain = frame.GetSprite();

    // A piece changes the frame and shows its level. The same entry then gets goods, which must
    // undo both and not just set a new count.
    entry.Refresh({RewardType::Equip, 5, 3}, nullptr);
    EXPECT_EQ(count.GetText(), "+1");
    EXPECT_EQ(level.GetText(), "LV.1");
    EXPECT_TRUE(level.Object().IsActiveInScene());
    EXPECT_NE(frame.GetSprite(), plain);

    entry.Refresh({GoodIDs::GoldenKey, 1}, nullptr);
    EXPECT_EQ(count.GetText(), "+1");
    EXPECT_FALSE(level.Object().IsActiveInScene());
    EXPECT_EQ(frame.GetSprite(), plain) << "the key is drawn on the quality of the piece before it";
}

TEST_F(ScreensTest, AWalletBarEndsOnTheTrueBalance) {
    const Text& number = *Spawn(R"({"Canvas": {}, "children": [{"use": "ui/wallet/CoinBar"}]})").FindInChildren<Text>();
    PersistenceData<int>& coins = App::Instance().CurrencyModel.Coin;
    coins.SetValue(100);
    Play(1);
    // The number waits for the icons to arrive, so one second after the change it still shows the
    // old value.
    EXPECT_EQ(number.GetText(), "0") << "the icons are still in flight";
    // Falls while the icons for 100 are still flying. Their arrival must not leave 100 on the bar.
    coins.SetValue(30);
    Play(4);
    EXPECT_EQ(number.GetText(), "30");

    // The balance is 30 + 500 + 1 = 531. The short flight ends before the long one, so the bar
    // must end right whatever order the icons land in.
    coins.Add(500); // twenty icons
    coins.Add(1);   // one, which lands first
    Play(6);
    EXPECT_EQ(number.GetText(), "531");
}

TEST_F(ScreensTest, ABurstOfCoinsReportsItsFirstAndLastArrival) {
    RewardEffect& effect = Spawn(R"({"Canvas": {}, "RewardEffect": {}})").Get<RewardEffect>();
    std::vector<int> reports;
    effect.Play({0, 0, 0}, {400, 0, 0}, 40, [&](int report) { reports.push_back(report); });
    // The first coin has arrived by 0.9 s, reported as 0, and the last by 1.9 s, reported as 1;
    // the coins between them report nothing.
    Play(0.9);
    EXPECT_THAT(reports, ElementsAre(0));
    Play(1);
    EXPECT_THAT(reports, ElementsAre(0, 1));
    // The effect has to remove its coins, or they would pile up under it with every burst.
    EXPECT_EQ(effect.GetTransform().ChildCount(), 0);
}

TEST_F(ScreensTest, ALanguageWithoutATableFallsBackToEnglish) {
    Text& label = Spawn(R"({"use": "ui/Label", "LocalizedText": {"_txtTag": "settings"}})").Get<Text>();
    // Capitals do not matter: "ZH" finds the Chinese table, and a label that is already on screen
    // changes at once.
    LocalizationManager::Instance().SetLanguage("ZH");
    EXPECT_EQ(label.GetText(), "设置");
    LocalizationManager::Instance().SetLanguage("../fr");
    EXPECT_EQ(label.GetText(), "Settings");
    // The name is saved as it was given, although the texts are English; the next run replaces it
    // with "en".
    EXPECT_EQ(Storage::Instance().GetString("CurrentLangSaveKey"), "../fr");

    Restart();
    EXPECT_EQ(LocalizationManager::GetTextByTag("upper_level", 3), "LV.3");
    EXPECT_EQ(Storage::Instance().GetString("CurrentLangSaveKey"), "en");
    // An unknown tag gives a placeholder and one fault, which is taken below so that it does not
    // fail the test.
    EXPECT_EQ(LocalizationManager::GetTextByTag("no_such_tag", 3), "(unset tag)");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("no_such_tag")));
}

TEST_F(ScreensTest, BestFitSizesByLengthWithinItsBounds) {
    auto& text =
        Spawn(
            R"({"rect": {"size": [280, 120]}, "SmartLocalizedText": {"UseBestFit": true, "MinSize": 20, "MaxSize": 80}})")
            .Get<SmartLocalizedText>();
    // The empty text gets MaxSize, the long one stops at MinSize, and nine characters come out in
    // between at 55.
    const std::pair<const char*, float> cases[] = {
        {"", 80}, {"nine char", 55}, {"a very long text that cannot ever fit", 20}};
    for (const auto& [words, size] : cases) {
        text.SetText(words);
        EXPECT_EQ(text.FontSize(), size) << words;
    }
}

TEST_F(ScreensTest, ASecondToastStartsOverAndGetsItsFullTime) {
    // Panel, text and group all name the same object, which starts inactive.
    auto& toast =
        Spawn(R"({"Canvas": {}, "FloatingWindow": {"_mainPanel": "Panel", "_text": "Panel", "_mainGroup": "Panel"},
        "children": [{"name": "Panel", "active": false, "Text": {}, "CanvasGroup": {}}]})")
            .Get<FloatingWindow>();
    toast.Show("first");
    Play(0.3);
    toast.Show("second");
    // Looked up only after Show, since this search would not find the panel while it is inactive.
    const CanvasGroup& panel = *toast.Object().FindInChildren<CanvasGroup>();
    EXPECT_EQ(panel.Alpha(), 0);
    Play(0.5);
    EXPECT_NEAR(panel.Alpha(), 1, 0.1f);
    // This is 0.9 s after the second Show and 1.2 s after the first. A toast is gone 1.1 s after
    // its Show, so with the first one's timer still running the panel would be closed here.
    Play(0.4);
    EXPECT_TRUE(panel.IsActive());
    Play(0.2);
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(ScreensTest, TheBatteryBarSaysFullInTheCurrentLanguageUntilALifeIsSpent) {
    PersistenceData<int>& lives = GetSystem<JiJiaLifeSystem>().LifeCount;
    // 150 is a full battery: the bar then shows a word instead of the number, and below that, as
    // with 145, the number itself.
    lives.SetValue(150);
    SceneObject& bar = Spawn(R"({"Canvas": {}, "children": [{"use": "ui/wallet/BatteryBar"}]})");
    const Text& number = *bar.FindInChildren<Text>();
    Frames(2);
    EXPECT_EQ(number.GetText(), LocalizationManager::GetTextByTag("full"));
    // Checked without a frame in between, so the bar has to follow the change of language at once.
    LocalizationManager::Instance().SetLanguage("zh");
    EXPECT_EQ(number.GetText(), LocalizationManager::GetTextByTag("full"));
    lives.Add(-5);
    EXPECT_EQ(number.GetText(), "145");

    // The gain brings the count to 150 and the spending takes it back to 145 before the icons
    // land. Their arrival must leave neither the word for full nor 150 on the bar.
    lives.Add(5);  // still in flight
    lives.Add(-5); // when they are spent again
    Play(3);
    EXPECT_EQ(number.GetText(), "145");
}

} // namespace

} // namespace kelp

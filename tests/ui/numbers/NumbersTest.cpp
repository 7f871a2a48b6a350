/*
 * Runs number counters and progress bars against simulated time and compares what a player would
 * see on the way, not just the final value. The fixture writes the speed table before anything is
 * spawned, Label creates the object under test and points the shared text at it, and Watch then
 * records the text frame by frame. A later Label call redirects Watch to the new object.
 */
#include "engine/canvas/Text.h"
#include "support/EngineTest.h"
#include "ui/numbers/NumberDisplayer.h"
#include "ui/numbers/ProgressBar.h"
#include "ui/numbers/ProgressBarFilled.h"
#include "ui/numbers/TextNumberAnimHelper.h"

namespace kelp {
namespace {

using Texts = std::vector<std::string>;

class NumbersTest : public EngineTest {
protected:
    NumbersTest() {
        WriteContent("settings/NumberDisplayerConfig.json", R"({
            "IntSpeedDatas": [{"Type": "Slow", "Duration": 1, "Step": 1, "StepDuration": 0.1},
                              {"Type": "Medium1", "Duration": 0.25, "Step": 5, "StepDuration": 0.1},
                              {"Type": "Medium2", "Duration": 0.25, "Step": 15, "StepDuration": 0.1}],
            "FloatSpeedDatas": [{"Type": "Slow", "Duration": 0.15, "Step": 0.01, "StepDuration": 0.1},
                                {"Type": "Medium1", "Duration": 1, "Step": 0.1, "StepDuration": 0.1}]})");
    }

    SceneObject& Label(const std::string& components = "") {
        SceneObject& object = Spawn(R"({"rect": {}, "Text": {})" + components + "}");
        text = object.Get<Text>();
        return object;
    }
    /// The different texts seen in two seconds.
    Texts Watch() {
        Texts seen;
        // Reads before advancing, so a text set at once by the call under test is the first entry.
        // Only repeats in a row are dropped; a text that comes back later is listed again.
        for (int i = 0; i < 120; ++i, Frames())
            if (seen.empty() || seen.back() != text->GetText()) seen.push_back(text->GetText());
        return seen;
    }

    Ref<Text> text;
};

TEST_F(NumbersTest, ARiseIsCountedAtTheSpeedOfItsSize) {
    auto& counter = Label(R"(, "IntNumberDisplayer": {})").Get<IntNumberDisplayer>();
    // A rise runs in steps chosen by its size, then jumps to the last three values. From 10 to 50
    // is 40 and takes steps of 5; one more, to 51, takes steps of 15. A duration of 0.25 with a
    // step each 0.1 seconds allows three steps, at 0, 0.1 and 0.2. INT_MAX checks that the end is
    // reached without overflow, and 4 that a fall is shown at once.
    const std::pair<int, Texts> cases[] = {
        {13, {"11", "12", "13"}},
        {50, {"15", "20", "25", "48", "49", "50"}},
        {51, {"25", "40", "49", "50", "51"}},
        {INT_MAX, {"25", "40", "55", "2147483645", "2147483646", "2147483647"}},
        {4, {"4"}},
    };
    for (const auto& [to, expected] : cases) {
        counter.ResetNumber(10);
        counter.SetNumber(to);
        EXPECT_EQ(Watch(), expected);
    }

    auto& decimals = Label(R"(, "FloatNumberDisplayer": {})").Get<FloatNumberDisplayer>();
    decimals.ResetNumber(1);
    decimals.SetNumber(1.3f);
    // After 1.20 another step of 0.1 would already reach the target, so the last three values
    // follow in hundredths.
    EXPECT_EQ(Watch(), (Texts{"1.10", "1.20", "1.28", "1.29", "1.30"}));
}

TEST_F(NumbersTest, AnInterruptedCountLeavesTheTrueValue) {
    auto& counter = Label(R"(, "IntNumberDisplayer": {"_useFormat": true})").Get<IntNumberDisplayer>();
    counter.SetNumber(5000);
    Frames(3);
    // Lower than the 5000 asked for, so it counts as a fall and appears at once, although the text
    // has barely begun to climb.
    counter.SetNumber(999);
    EXPECT_EQ(Watch(), Texts{"999"});

    counter.SetNumber(1999);
    counter.Object().SetActive(false);
    counter.Object().SetActive(true);
    // Switching the object off cuts the count short, yet the final value must show. The format
    // cuts digits off: rounding 1999 would give 2.0K.
    EXPECT_EQ(Watch(), Texts{"1.9K"});
}

TEST_F(NumbersTest, TheTextRoutineAlwaysReachesItsEnd) {
    Label();
    int completed = 0;
    const auto count = [&](auto from, auto to, float seconds) {
        RunRoutine({}, TextNumberAnimHelper::PlayNumberChangeAnim(text, from, to, seconds, [&] { ++completed; }));
        return Watch();
    };
    EXPECT_EQ(count(100, 90, 1), Texts{"90"});
    EXPECT_EQ(count(0, 3, 1), (Texts{"0", "1", "2", "3"}));
    // Whole steps of 33 end at 99, so a shorter last step has to close the gap to 100.
    EXPECT_EQ(count(0, 100, 0.15f), (Texts{"0", "33", "66", "99", "100"}));
    EXPECT_EQ(count(1.0f, 2.0f, 0.1f), (Texts{"1.00", "1.50", "2.00"}));
    EXPECT_EQ(count(1.0f, 2.0f, 0), (Texts{"1.00", "2.00"}));
    // One call for each of the five runs, the fall and the zero duration included.
    EXPECT_EQ(completed, 5);
}

TEST_F(NumbersTest, AFilledBarRestsAtEachTargetAndTellsOnce) {
    auto& bar = Label(R"(, "Image": {}, "ProgressBarFilled": {"_rectBar": "."},
                          "NumberProgress": {"_progresss": ".", "_textDisplay": "."})")
                    .Get<ProgressBarFilled>();
    Texts calls;
    bar.OnProgressOver = [&] { calls.push_back("over"); };
    bar.OnProgressStop = [&] { calls.push_back("stop"); };
    bar.Reset(0.2f);
    bar.UpdateProgress(0.5f);
    Play(0.4);
    EXPECT_EQ(text->GetText(), "5/10");
    EXPECT_FALSE(bar.IsEnabled());

    bar.UpdateProgress(1);
    Play(0.45);
    // This stop belongs to the rest at 0.5. After 0.45 seconds the bar is still on its way to 1,
    // where "over" must come before the second "stop".
    EXPECT_EQ(calls, Texts{"stop"});
    Play(1);
    EXPECT_EQ(calls, (Texts{"stop", "over", "stop"}));
}

TEST_F(NumbersTest, ASizedBarStopsForGoodOnceFull) {
    auto& bar = Label(R"(, "ProgressBarVertical": {"_rectBar": ".", "_emptyHeightValue": 20, "_barMoveSpeed": 80})")
                    .Get<ProgressBarVertical>();
    int over = 0;
    bar.OnProgressOver = [&] { ++over; };
    bar.Reset(0.25f);
    // The empty height of 20 is kept and the rest is shared out: 20 + 0.25 * (100 - 20) = 40. Half
    // a second at speed 80 then adds 40, and (80 - 20) / 80 = 0.75.
    EXPECT_EQ(bar.GetRect().Size(), Vec2(100, 40));
    bar.UpdateProgress(1);
    Play(0.5);
    EXPECT_NEAR(bar.CurrentPercentage(), 0.75f, 0.02f);
    Play(1);
    // The bar is full by now, so this must neither move it back nor report the end again.
    bar.UpdateProgress(0);
    Play(1);
    EXPECT_EQ(over, 1);
    EXPECT_NEAR(bar.CurrentPercentage(), 1, 0.01f);
}

} // namespace
} // namespace kelp

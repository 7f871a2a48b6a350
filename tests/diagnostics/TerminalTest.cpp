/*
 * Drives the debug terminal the way a user would, through typed lines, taps and its panes, and
 * checks what it leaves behind. The shell, the log buffer and the open state are reached through
 * static members of Terminal, so each step reads the result of the one before it. Commands answer
 * by logging, which puts "- " before the text, while failures to find or call a command go to
 * `IssuedErrorMessage`. Touches go through the input queue and need played time to take effect.
 */
#include "diagnostics/terminal/Terminal.h"
#include "engine/device/Input.h"
#include "support/EngineTest.h"
#include "support/Recorders.h"

namespace kelp {
namespace {

using testing::ElementsAre;

struct TrialCommands {
    // The parameter types drive both the parsing and the help text. Only the last is optional:
    // without it `loud` is empty and False is logged.
    static void CommandGive(std::string goods, int count, std::optional<bool> loud) {
        Terminal::Log("{0} {1} {2}", goods, count, loud.value_or(false));
    }
    // The shell drops the "Command" prefix and the letter case, so this entry answers to "give".
    // "Quiet" has no help text, which the help case below relies on.
    static std::vector<RegisterCommandAttribute> Commands() {
        return {{"CommandGive", CommandGive, "", "gives", "give coin 5"}, {"Quiet", +[] {}}};
    }
};

class TerminalTest : public EngineTest {
protected:
    // Fractions of the screen become pixels of a 540 by 960 display. The finger stays down for
    // `seconds` plus one frame, and 0.2 seconds pass after it lifts.
    void Tap(Vec2 fractions, double seconds = 0) {
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            Input::Current().Queue({phase, 0, fractions * Vec2(540, 960)});
            Play(phase == TouchPhase::Began ? seconds + FrameSeconds : 0.2);
        }
    }
    // Taps the middle of a cell in a three by three grid. For '7' the index is 6, so column 0 and
    // row 2, giving (1/6, 5/6). Only '1' to '9' work: '0' would land left of the screen.
    void TapDigits(std::string_view digits) {
        for (const char digit : digits) Tap((Vec2((digit - '1') % 3, (digit - '1') / 3) + 0.5f) / 3.0f);
    }
};

TEST_F(TerminalTest, TheShellAnswersEachLineOrSaysWhatIsWrong) {
    CommandShell& shell = Terminal::Shell();
    shell.RegisterCommands<TrialCommands>();
    // Names are compared without case, so this clashes with the registered "give".
    shell.AddCommand(
        "GIVE", +[] {}, "", "");
    EXPECT_EQ(shell.IssuedErrorMessage, "命令 give 已经存在了");

    const Lines& log = RecordLog();
    // Fields left out are empty and mean that no answer or no error is expected. A blank line
    // follows a failing one here, so it also shows that the old error is cleared. "{0}" as an
    // argument must come back as typed, not be filled in a second time.
    const struct {
        std::string line, answer, error;
    } cases[] = {
        {"  GiVe  Coin 5", "- Coin 5 False"},
        {"give {0} -1 TRUE extra", "- {0} -1 True"},
        {"give coin", "", "此函数至少包含2个非可选参数，请使用help命令检查核对一下\n    -> 提示:give coin 5"},
        {"   "},
        {"give coin five"},
        {"Take", "", "命令 take 没找到"},
        {"help  GIVE", "- gives\t例:give StringInt32（可选参数）Boolean使用: give coin 5"},
        {"help clear", "- 清空控制台"},
        {"help quiet", "- 没有关于 quiet 的帮助信息"},
        {"help take", "", "命令 take 没找到"},
    };
    for (const auto& [line, answer, error] : cases) {
        // With the buffer emptied first, the last line can only come from this command.
        Terminal::Buffer().Clear();
        shell.RunCommand(line);
        const auto& lines = Terminal::Buffer().GetLogItems();
        EXPECT_EQ(lines.empty() ? "" : lines.back().Message, answer) << line;
        EXPECT_EQ(shell.IssuedErrorMessage.value_or(""), error) << line;
    }
    // A word that does not parse as a number is reported to the log and not as a shell error.
    EXPECT_THAT(log, ElementsAre("可能缺少参数，请确认后重试，错误信息为:\"five\" is no Int32"));
}

TEST_F(TerminalTest, TheBufferKeepsTheNewestLinesAndTheHistoryStopsAtItsEnds) {
    for (int i = 1; i <= 501; ++i) Terminal::Log(TerminalLogType::Warning, "{0}", i);
    EXPECT_EQ(Terminal::Buffer().GetLogItems().front().Message, "- 2");
    EXPECT_EQ(Terminal::Buffer().WarnNumber, 501);

    CommandHistory history;
    EXPECT_EQ(history.Previous() + history.Next(), "");
    for (const char* line : {"a", "", "b"}) history.Push(line);
    // A braced list is evaluated from left to right, so these calls run in the order written. The
    // empty line was not kept. Going back stops at "a", and going forward past "b" gives an empty
    // line.
    const Lines walked{history.Previous(), history.Previous(), history.Previous(), history.Next(),
                       history.Next(),     history.Next(),     history.Previous()};
    EXPECT_THAT(walked, ElementsAre("b", "a", "a", "b", "", "", "b"));
}

TEST_F(TerminalTest, ItTakesTenQuickTapsAndTheWholeCode) {
    const Terminal& terminal = Spawn(R"({"Terminal": {"enabled": false}, "TerminalOpenChecker": {"_terminal": "."},
                                         "TerminalVerify": {"TerminalPassword": 7415}})")
                                   .Get<Terminal>();
    // Each round makes quick taps in the middle and ends with one held for over two seconds. The
    // check at the top of the second round shows that nine taps did not open the keypad.
    for (const int taps : {9, 10}) {
        EXPECT_FALSE(terminal.IsEnabled());
        TapDigits(std::string(taps - 1, '5'));
        Tap({0.5f, 0.5f}, 2.1);
        Play(3);
    }
    EXPECT_TRUE(terminal.IsEnabled());

    // Kept digits would make 7415 out of "74" and "15", and comparing only the last four would
    // accept "157415". Neither may open the terminal.
    TapDigits("74");
    Play(3);
    TapDigits("157415"); // too late for the first half, and the fifth digit starts the entry anew
    EXPECT_EQ(Terminal::TerminalStateType(), TerminalState::Close);
    Play(3);
    TapDigits("7415");
    EXPECT_EQ(Terminal::TerminalStateType(), TerminalState::Open);
}

TEST_F(TerminalTest, TheMemorySampleCountsWhatIsLoadedLargestFirst) {
    Spawn(R"({"children": [{"name": "A", "TerminalVerify": {}}, {"name": "B", "TerminalVerify": {}}]})");
    SystemInfoPane pane;
    pane.InitProfiler();
    // The result is dereferenced unchecked, so at least one TerminalVerify must be loaded before
    // it is called. It returns a copy, which outlasts the next sampling.
    const auto locks = [&] { return *std::ranges::find(pane.Records(), "TerminalVerify", &ProfilerItem::Name); };
    const ProfilerItem before = locks();
    // Copies the parent just spawned with both of its children, hence two more.
    Instantiate(Scene::Current().Roots().back()->Object());
    pane.InitProfiler();
    EXPECT_EQ(locks().Count, before.Count + 2);
    EXPECT_GT(locks().Size, before.Size + 2 * std::int64_t(sizeof(Component)));
    EXPECT_TRUE(std::ranges::is_sorted(pane.Records(), std::greater{}, &ProfilerItem::Size));
}

TEST(CommandHeplerTest, SizesTagsAndHeights) {
    // Each unit is 1024 of the one before: 1536 / 1024 is 1.50 KB.
    const std::pair<std::int64_t, std::string> sizes[] = {
        {1023, "1023 Bytes"}, {1536, "1.50 KB"}, {1 << 20, "1.00 MB"}, {std::int64_t(1) << 62, "4.00 EB"}};
    for (const auto& [bytes, text] : sizes) EXPECT_EQ(CommandHepler::GetByteLengthString(bytes), text);
    EXPECT_EQ(CommandHepler::RemoveRichText("<color=00FF2FF>App:</color> 1 < 2"), "App: 1 < 2");

    CommandHepler steps;
    int height = 650;
    for (const int target : {1300, 1950, 650}) {
        // The loop ends only when CalculateHeight clears the flag on reaching its target. The
        // third round returns to the smallest height.
        for (steps.SetTerminalHeight(); steps.IsCanFlexible;) height = steps.CalculateHeight(height, 650, 20);
        EXPECT_EQ(height, target);
    }
}

} // namespace
} // namespace kelp

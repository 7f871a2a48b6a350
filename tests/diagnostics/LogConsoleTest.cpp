#include "diagnostics/logconsole/LogConsoleView.h"
#include "diagnostics/logconsole/LogTag.h"
#include "engine/debug/DebugWindows.h"
#include "engine/device/Input.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

class LogConsoleTest : public EngineTest {
protected:
    void Add(int count) {
        for (int i = 0; i < count; ++i) {
            const std::string number = ToText(model.LogInfoList.size() + 1);
            model.AddLogInfo({number, number});
        }
    }
    std::string Page() const {
        const std::vector<LogInfo>& shown = model.DisplayLogInfoList;
        return shown.empty() ? ""
                             : Format("{0}: {1}-{2}", model.CurrentDisplayPageIndex, shown.front().Id, shown.back().Id);
    }

    LogConsoleModel model;
    LogConsoleControl control{model};
};

TEST_F(LogConsoleTest, TheNewestMessageIsAlwaysWithinReach) {
    const std::pair<int, std::string> lastPages[] = {{0, ""},
                                                     {100, "0: 1-100"},
                                                     {101, "1: 101-101"},
                                                     {150, "1: 101-150"},
                                                     {200, "1: 101-200"},
                                                     {201, "2: 201-201"},
                                                     {302, "3: 301-302"}};
    for (const auto& [count, lastPage] : lastPages) {
        control.ClearAllLog();
        Add(count);
        EXPECT_EQ(Page(), lastPage) << "following";
        for (int i = 0; i < 5; ++i) control.PrePage();
        EXPECT_EQ(model.CurrentDisplayPageIndex, 0);
        control.SetToLastPage();
        EXPECT_EQ(Page(), lastPage) << "jumping";
        control.FilterLogWithString();
        for (int i = 0; i < 5; ++i) control.NextPage();
        EXPECT_EQ(Page(), lastPage) << "paging";
    }
}

TEST_F(LogConsoleTest, AnEarlierPageStaysAndAFilterPagesOnlyWhatPasses) {
    Add(150);
    control.PrePage();
    Add(100);
    EXPECT_EQ(Page(), "0: 1-100");

    control.SwitchConsole();
    EXPECT_EQ(Page(), "2: 201-250");
    model.AddLogInfo({"w", "a Warning"});
    control.EnterFilterString("WARN");
    control.ApplyUpdate(0);
    Add(1);
    EXPECT_EQ(Page(), "0: w-w");
}

TEST_F(LogConsoleTest, AStackTraceLosesItsFirstLinesAndAnUnknownTagIsEmpty) {
    EXPECT_EQ(LogConsoleView::FilterStackTraceLine("a\nb\nc", 1), "b\nc");
    EXPECT_EQ(LogConsoleView::FilterStackTraceLine("a\nb\nc", 6), "c");
    EXPECT_EQ(LogConsoleView::FilterStackTraceLine("a\nb\nc\n", 6), "");
    Frames(2);
    EXPECT_EQ(VexolinCheckTagDelegate().GetTagFormatString(30, "x"), "Push(2): x");
    EXPECT_EQ(LogTag::GetTag(31), "");
}

TEST_F(LogConsoleTest, DraggingScrollsTheListAndItStopsAtItsTop) {
    LogConsoleView view(model, control);
    DebugWindows::Current().OnDraw.Subscribe(&control, [&](DebugGui* gui) {
        control.ApplyUpdate(5);
        view.DrawLogConsole(*gui, {});
    });
    const auto drag = [&](float pixelsUp) {
        for (int step = 0; step <= 10; ++step) {
            Input::Current().Queue(
                {step == 0 ? TouchPhase::Began : TouchPhase::Moved, 0, {200, 400 + pixelsUp * step / 10}});
            Frames();
        }
        Input::Current().Queue({TouchPhase::Cancelled});
        Frames(4);
    };
    Add(100);
    control.SwitchConsole();
    Frames(3);
    drag(40);
    EXPECT_NEAR(model.ConsoleScroll.y, 200, 1);
    drag(-300);
    EXPECT_EQ(model.ConsoleScroll.y, 0);
    EXPECT_FALSE(model.SelectedLogInfo);
}

} // namespace
} // namespace kelp

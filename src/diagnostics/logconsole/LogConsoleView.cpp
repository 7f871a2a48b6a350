/*
 * Draws the log button and, while the console is open, the window with its tools, message list and
 * page buttons. It reads the model but changes it only through the control. Paging and clearing
 * act at once, while selection, filter and scroll reach the model with the next ApplyUpdate.
 */
#include "diagnostics/logconsole/LogConsoleView.h"

#include "diagnostics/logconsole/LogEmailSender.h"
#include "diagnostics/logconsole/LogSetting.h"
#include "diagnostics/terminal/CommandHepler.h"

namespace kelp {
namespace {

constexpr Rect OpenButton{100, 0, 100, 50};
constexpr Vec2 ToolSize{100, 40};
constexpr Vec2 PageButtonSize{50, 200};
constexpr float Gap = 5;
// Lines cut from the top of a shown trace, where the innermost calls stand.
constexpr int CallsOfTheLogItself = 6;

} // namespace

void LogConsoleView::DrawLogConsole(DebugGui& gui, const DebugSkin& skin) {
    window.Apply(gui, skin);
    // Drawn whether or not the console is open, since this button is what opens it.
    gui.Window("Log button", OpenButton, DebugGui::Frame::None, [&] {
        if (gui.Button("Log", OpenButton.Size(), model.IsOpenConsole)) control.SwitchConsole();
    });
    if (model.IsOpenConsole) window.Draw(gui, "Log Console", [&] { WindowFunction(gui); });
}

void LogConsoleView::WindowFunction(DebugGui& gui) {
    gui.Row([&] { DrawTools(gui); });
    gui.Space(Gap);
    gui.Row([&] {
        DrawScrollViewContent(gui);
        gui.Column([&] {
            if (gui.Button("丄", PageButtonSize)) control.PrePage();
            if (gui.Button("丅", PageButtonSize)) control.NextPage();
        });
    });
}

void LogConsoleView::DrawTools(DebugGui& gui) {
    if (gui.Button("Clear", ToolSize)) control.ClearAllLog();
    if (gui.Button("Export", ToolSize)) control.ExportLog();
    // The button is tested first, so the export runs only on a press, and the mail follows only if
    // the file was written.
    if (gui.Button("Mail Export", ToolSize) && control.ExportLog()) LogEmailSender::SendEmail();
    if (gui.Button("Cancel Mail", ToolSize)) LogEmailSender::CancelSend();
    // The field edits a copy, and only a difference is handed on.
    std::string filter = model.FilterString();
    gui.TextField("Filter", filter, {DebugGui::Fill, ToolSize.y});
    if (filter != model.FilterString()) control.EnterFilterString(filter);
}

void LogConsoleView::DrawScrollViewContent(DebugGui& gui) {
    Vec2 scroll = model.ConsoleScroll;
    // The width is -55: the page buttons' 50 and the gap of 5.
    gui.ScrollView("Messages", {-PageButtonSize.x - Gap, DebugGui::Fill}, scroll, [&] { DrawLog(gui); });
    control.ConsoleScroll(scroll);
}

void LogConsoleView::DrawLog(DebugGui& gui) {
    const auto fontSize = float(LogSetting::Instance().FrontSize);
    for (const LogInfo& info : model.DisplayLogInfoList) {
        // Compares by Id, so two messages with the same text are not both selected. Without a
        // selection no line matches.
        const bool isSelected = info == model.SelectedLogInfo;
        // Pressing the selected line clears the selection. The trace below still goes by the old
        // one in this frame.
        if (gui.ListLine(info.Content, GetColorByLogType(info.Type), fontSize, gui.Room().x))
            control.SelectedOneLog(isSelected ? std::nullopt : std::optional(info));
        if (isSelected) DrawStackTrace(gui);
    }
}

void LogConsoleView::DrawStackTrace(DebugGui& gui) const {
    // Throws when nothing is selected, so call this only for a line that was found selected.
    const LogInfo& info = model.SelectedLogInfo.value();
    gui.Row([&] {
        gui.Space(DebugGui::FontSize);
        gui.Label(FilterStackTraceLine(info.StackTrace, CallsOfTheLogItself), GetColorByLogType(info.Type));
    });
}

Color LogConsoleView::GetColorByLogType(LogLevel type) {
    return CommandHepler::GetLogColor(CommandHepler::TypeOf(type));
}

std::string LogConsoleView::FilterStackTraceLine(std::string_view content, int lineCount) {
    // Each round drops one line with its break. Lines a, b and c, with no break after c, leave c
    // for a count of 2 and also for 5.
    for (; lineCount > 0 && content.find('\n') != content.npos; --lineCount)
        content.remove_prefix(content.find('\n') + 1);
    return std::string(content);
}

} // namespace kelp

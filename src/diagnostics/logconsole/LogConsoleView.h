#pragma once

#include "diagnostics/ConsoleWindow.h"
#include "diagnostics/logconsole/LogConsoleControl.h"

namespace kelp {

/// Draws the log console's button and window, and hands what is done there to the control.
class LogConsoleView {
public:
    LogConsoleView(const LogConsoleModel& model, LogConsoleControl& control) : model(model), control(control) {}

    void DrawLogConsole(DebugGui& gui, const DebugSkin& skin);

    static Color GetColorByLogType(LogLevel type);
    /// Without its first lines; a last line that has no line break stays.
    static std::string FilterStackTraceLine(std::string_view content, int lineCount);

private:
    void WindowFunction(DebugGui& gui);
    void DrawTools(DebugGui& gui);
    void DrawScrollViewContent(DebugGui& gui);
    void DrawLog(DebugGui& gui);
    void DrawStackTrace(DebugGui& gui) const;

    const LogConsoleModel& model;
    LogConsoleControl& control;
    ConsoleWindow window;
};

} // namespace kelp

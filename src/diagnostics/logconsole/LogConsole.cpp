/*
 * Joins the log, the control and the view while the console is enabled: messages go to the
 * control, draw events to the view, and each frame applies what the drawing has gathered.
 * OpenChanker decides when that component is enabled.
 */
#include "diagnostics/logconsole/LogConsole.h"

#include "diagnostics/logconsole/LogSetting.h"
#include "engine/debug/DebugWindows.h"

namespace kelp {

KELP_COMPONENT(LogConsole);
KELP_COMPONENT(OpenChanker);

void LogConsole::OnEnable() {
    // Read before the log is switched on, so that OnDisable can restore the earlier state.
    wasLogOn = Log::IsEnabled();
    Log::SetEnabled(true);
    WhileActive(Log::OnMessage(),
                [this](LogLevel level, const std::string& text) { control.LogMessageReceived(text, level); });
    WhileActive(DebugWindows::Current().OnDraw, [this](DebugGui* gui) { view.DrawLogConsole(*gui, Skin); });
}

void OpenChanker::OnFrame() {
    const LogSetting& setting = LogSetting::Instance();
    const Input& input = Input::Current();
    if (gesture.Follow({setting.OpenEntryClickCount, setting.ClickInterval, setting.OpenEntryHoldPointerTime}) ||
        (input.IsKeyHeld("Left Alt") && input.WasKeyPressed("Down")))
        SetIsOpen(!IsOpen());
}

void OpenChanker::Draw(DebugGui& gui) const {
    gui.Label(ToText(gesture.holdTimer));
    gui.Label(ToText(gesture.clickCount));
}

} // namespace kelp

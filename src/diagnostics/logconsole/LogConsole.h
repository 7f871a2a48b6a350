#pragma once

#include "diagnostics/TapAndHold.h"
#include "diagnostics/logconsole/LogConsoleView.h"
#include "engine/scene/Component.h"

namespace kelp {

/// Collects the log and puts the console on the screen while it is enabled. For that time it also switches the log
/// on, which the launch has switched off.
class LogConsole : public Component {
public:
    KELP_FIELDS(Skin, ScrollSpeed)

    DebugSkin Skin;
    float ScrollSpeed = 5;

private:
    void OnEnable() override;
    void OnDisable() override { Log::SetEnabled(wasLogOn); }
    void OnFrame() override { control.ApplyUpdate(ScrollSpeed); }

    LogConsoleModel model;
    LogConsoleControl control{model};
    LogConsoleView view{model, control};
    bool wasLogOn = false;
};

/// Switches the log console on and off by the gesture of LogSetting, or by Left Alt with Down.
class OpenChanker : public Component {
public:
    KELP_FIELDS(console)

    bool IsOpen() const { return console->IsEnabled(); }
    void SetIsOpen(bool isOpen) { console->SetEnabled(isOpen); }
    /// Shows how far the gesture has come, inside a debug window.
    void Draw(DebugGui& gui) const;

private:
    void OnWake() override { SetIsOpen(false); }
    void OnFrame() override;

    Ref<LogConsole> console;
    TapAndHold gesture;
};

} // namespace kelp

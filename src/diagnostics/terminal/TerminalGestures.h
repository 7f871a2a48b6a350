#pragma once

#include "diagnostics/TapAndHold.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace kelp {

class Terminal;

/// Enables the terminal after ten quick taps, the last held for two seconds.
class TerminalOpenChecker : public Component {
public:
    KELP_FIELDS(_terminal)

private:
    void OnFrame() override;

    Ref<Terminal> _terminal;
    TapAndHold gesture;
};

/// Opens the terminal when its code is tapped on the screen, taken as a number pad with 1 at the bottom left.
class TerminalVerify : public Component {
public:
    KELP_FIELDS(TerminalPassword)

    int TerminalPassword = 741852963;

private:
    void OnFrame() override;
    /// 0 on a dividing line.
    static int DigitAt(Vec2 screenPoint);

    std::string _inputPassword;
    float _timer = 0; // seconds since the last tap
};

} // namespace kelp

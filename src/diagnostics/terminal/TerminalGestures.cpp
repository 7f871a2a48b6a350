/*
 * Brings up the terminal in two independent steps: one component enables it, the other moves its
 * shared state out of Close. Both poll input each frame, and nothing is drawn until both have
 * succeeded. The first step also clears the log and prints the help, so these are ready when the
 * window appears.
 */
#include "diagnostics/terminal/TerminalGestures.h"

#include "diagnostics/terminal/BuiltinCommands.h"
#include "diagnostics/terminal/Terminal.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"

namespace kelp {

KELP_COMPONENT(TerminalOpenChecker);
KELP_COMPONENT(TerminalVerify);

namespace {

constexpr TapAndHold::Rule OpenGesture{.taps = 10, .longestGap = 0.5f, .holdTime = 2};
constexpr float EntryLife = 3; // seconds after the last tap
constexpr int PadSide = 3;     // cells

/// The column or row, from 0; nothing on a line between two.
std::optional<int> CellOf(float position, int screenLength) {
    // Rounded down, so the last cell takes the remainder: a length of 1000 has lines at 333 and
    // 666, 333 itself gives nothing, and 700 gives cell 2.
    const int cellLength = screenLength / PadSide;
    for (int cell = 0; cell + 1 < PadSide; ++cell) {
        const float line = float((cell + 1) * cellLength);
        if (position == line) return std::nullopt;
        if (position < line) return cell;
    }
    return PadSide - 1;
}

} // namespace

void TerminalOpenChecker::OnFrame() {
    if (!gesture.Follow(OpenGesture)) return;
    _terminal->SetEnabled(true);
    BuiltinCommands::CommandClear();
    BuiltinCommands::CommandHelp();
}

// Column 1 of row 2 gives 2 * 3 + 1 + 1 = 8.
int TerminalVerify::DigitAt(Vec2 screenPoint) {
    const std::optional<int> column = CellOf(screenPoint.x, Device::Current().screenSize.x);
    const std::optional<int> row = CellOf(screenPoint.y, Device::Current().screenSize.y);
    return column && row ? *row * PadSide + *column + 1 : 0;
}

void TerminalVerify::OnFrame() {
    if (Terminal::TerminalStateType() != TerminalState::Close) return;
    const std::string code = ToText(TerminalPassword);
    for (const TouchEvent& touch : Input::Current().Events()) {
        if (touch.phase != TouchPhase::Ended) continue;
        // A tap on a line adds a 0, so it counts as a wrong digit and is not ignored.
        _inputPassword += ToText(DigitAt(touch.position));
        _timer = 0;
        // One tap too many empties the entry and is itself dropped: with a code of four digits,
        // the fifth tap leaves nothing and the sixth begins anew.
        if (_inputPassword.size() > code.size()) _inputPassword.clear();
    }
    _timer += Time::Delta();
    if (_timer > EntryLife) _inputPassword.clear();
    if (_inputPassword == code) Terminal::TerminalStateType() = TerminalState::Open;
}

} // namespace kelp

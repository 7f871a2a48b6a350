/*
 * Keeps the log, shell, history and open state in one object per run, which static accessors hand
 * out, so other code can log or run commands without holding a Terminal. An enabled terminal adds
 * engine messages to that log and draws itself whenever the debug windows are drawn, while OnFrame
 * moves its height separately. Typed text goes through EnterCommand into the history, the log and
 * then the shell. The log list is drawn again from the buffer on each pass, so new lines need no
 * notification.
 */
#include "diagnostics/terminal/Terminal.h"

#include "diagnostics/StackTrace.h"
#include "engine/base/Strings.h"
#include "engine/debug/DebugWindows.h"
#include "engine/device/Desktop.h"

namespace kelp {

KELP_COMPONENT(Terminal);

namespace {

constexpr int LogMaxNumber = 500;

// In units.
constexpr float LineFontSize = 30;
constexpr float LineWidth = 3000;
constexpr float DetailHeight = 200;
constexpr float CommandRowHeight = 65;
constexpr float FilterRowHeight = 70;
constexpr float GapsBelowLogs = 18;
constexpr float FilterGap = 100;
constexpr Vec2 ToolSize{120, CommandRowHeight};
constexpr Vec2 ToggleSize{150, FilterRowHeight};
constexpr Vec2 HistorySize{130, FilterRowHeight};
constexpr Vec2 PaneSwitchSize{200, FilterRowHeight};
constexpr Rect HiddenButton{0, 300, 80, 80};
constexpr float FarEnd = 1e7f; // further than any list scrolls

// The constructor's body runs once all the members below are built, so the shell already has its
// commands when an accessor first hands it out.
struct Shared {
    Shared() { shell.RegisterCommands(); }

    CommandLog buffer{LogMaxNumber};
    CommandShell shell;
    CommandHistory history;
    TerminalState state = TerminalState::Close;
};

// Rich text with the colour as eight hex digits, alpha last: opaque red (1, 0, 0, 1) becomes
// #ff0000ff. Channels must lie within 0 to 1, since a larger one could give a third digit and
// shift the rest.
std::string Heading(const LogItem& line) {
    const Color color = CommandHepler::GetLogColor(line.LogType);
    const auto hex = [](float channel) { return ToLower(Format("{0:X2}", RoundToInt(channel * 255))); };
    return Format("<color=#{0}{1}{2}{3}><b>{4}</b></color>", hex(color.r), hex(color.g), hex(color.b), hex(color.a),
                  line.Message);
}

} // namespace

CommandLog& Terminal::Buffer() {
    return PerRun<Shared>().buffer;
}

CommandShell& Terminal::Shell() {
    return PerRun<Shared>().shell;
}

CommandHistory& Terminal::History() {
    return PerRun<Shared>().history;
}

// Returned by reference because callers assign through it, as TerminalVerify does to open the
// terminal.
TerminalState& Terminal::TerminalStateType() {
    return PerRun<Shared>().state;
}

// The enumerator's number serves as the divisor, so it must not be zero. Both operands are whole
// numbers and the quotient is rounded down.
void Terminal::OnWake() {
    _terminalHeight = _terminalShort = int(DebugWindows::ScreenSize().y) / int(FlexibleType::Long);
}

void Terminal::OnEnable() {
    // Set at each enabling, so the command line takes the keyboard again on the next drawing.
    _isInitialOpen = true;
    WhileActive(kelp::Log::OnMessage(), [](LogLevel level, const std::string& text) {
        // The trace is taken inside the handler, so it leads back to the logging call only while
        // handlers run within that call.
        Buffer().HandleLog(text, CommandHepler::TypeOf(level), CurrentStackTrace());
    });
    WhileActive(DebugWindows::Current().OnDraw, [this](DebugGui* gui) { Draw(*gui); });
}

// Moves the height by frames, not by drawings. The Height button only tells heightSteps, and the
// change arrives here.
void Terminal::OnFrame() {
    _terminalHeight = heightSteps.CalculateHeight(_terminalHeight, _terminalShort, _flexibleSpeed);
}

// In the Close state neither branch applies, so an enabled terminal still shows nothing.
void Terminal::Draw(DebugGui& gui) {
    gui.Apply(_skin);
    if (TerminalStateType() == TerminalState::Open) {
        const Rect place{0, 0, DebugWindows::ScreenSize().x, float(_terminalHeight)};
        gui.Window("Terminal", place, DebugGui::Frame::Fixed, [&] { DrawWindow(gui); });
    } else if (TerminalStateType() == TerminalState::Hide) {
        gui.Window("Hidden terminal", HiddenButton, DebugGui::Frame::None, [&] {
            if (gui.PictureButton("Show terminal", _hideTexture, HiddenButton.Size()))
                TerminalStateType() = TerminalState::Open;
        });
    }
}

void Terminal::DrawWindow(DebugGui& gui) {
    // 200 + 65 + 70 + 18 = 353 units kept free under the list. Anything added or resized below the
    // logs must be counted here too.
    constexpr float BelowLogs = DetailHeight + CommandRowHeight + FilterRowHeight + GapsBelowLogs;
    gui.ScrollView("Logs", {DebugGui::Fill, -BelowLogs}, _scrollPosition, [&] { DrawLogs(gui); });
    const bool wasSample = systemInfo.ShowsSample();
    gui.ScrollView("Detail", {DebugGui::Fill, DetailHeight}, _stackScrollRect, [&] { DrawDetail(gui); });
    // The switch to or from the sample happens inside DrawDetail, so it shows only by comparing
    // before and after. The new content then starts at the top, not at the old content's offset.
    if (systemInfo.ShowsSample() != wasSample) _stackScrollRect = Vec2(0);
    gui.Row([&] { DrawCommandRow(gui); });
    gui.Row([&] { DrawFilterRow(gui); });
}

void Terminal::DrawLogs(DebugGui& gui) {
    const LogItem* pressed = nullptr;
    for (const LogItem& line : Buffer().GetLogItems())
        if (Buffer().Contains(line.LogType) &&
            gui.ListLine(line.Message, CommandHepler::GetLogColor(line.LogType), LineFontSize, LineWidth))
            pressed = &line;
    if (!pressed) return;
    // The line is copied, so the detail can go on showing it whatever later becomes of the buffer.
    _selectLog = *pressed;
    // Only now, because a failure to copy adds a line.
    Desktop::Current().SetClipboard(CommandHepler::RemoveRichText(pressed->Message) + "\n" + pressed->StackTrace);
}

// The system pane takes precedence, but the selected line is kept and returns when the pane is
// switched off.
void Terminal::DrawDetail(DebugGui& gui) {
    if (_isOpenSystemInfo) return systemInfo.Draw(gui);
    if (!_selectLog) return;
    gui.Label(Heading(*_selectLog));
    gui.Label(_selectLog->StackTrace);
}

void Terminal::DrawCommandRow(DebugGui& gui) {
    // Goes to Hide, not Close, so the small button brings the terminal back without the code being
    // tapped again.
    if (gui.PictureButton("Quit", _quitTexture, ToolSize)) TerminalStateType() = TerminalState::Hide;
    if (gui.PictureButton("Height", _flexibleTexture, ToolSize)) heightSteps.SetTerminalHeight();
    if (gui.PictureButton("Clear lines", _clearTexture, ToolSize)) {
        // The selection goes with the lines, or the detail would still show one that is no longer
        // listed.
        Buffer().Clear();
        _selectLog.reset();
    }
    const Vec2 fieldSize{DebugWindows::ScreenSize().x / 2, CommandRowHeight};
    const bool isEntered =
        gui.TextField("CommandTextFiled", _commandText, fieldSize, std::exchange(_isInitialOpen, false));
    // The text field is drawn beforehand and the button stands first in the condition, so both are
    // drawn on every pass. With the operands swapped, pressing the enter key would skip the
    // button.
    if (gui.Button("Enter", {DebugGui::Fill, CommandRowHeight}) || isEntered) EnterCommand();
}

// The flag is passed to the buffer on every pass, pressed or not, which keeps the buffer's filter
// equal to this terminal's flags. The logs are drawn before this row, so a press shows in the list
// on the next pass.
void Terminal::DrawFilterRow(DebugGui& gui) {
    const auto toggle = [&](const char* name, const Sprite& picture, int count, bool& isOn, TerminalLogType type) {
        if (gui.PictureButton(name, picture, ToggleSize, ToText(count), isOn)) isOn = !isOn;
        Buffer().SetShowLogType(isOn, type);
    };
    toggle("Messages", _logTexture, Buffer().LogNumber, _isLog, TerminalLogType::Message);
    toggle("Warnings", _warnTexture, Buffer().WarnNumber, _isWarn, TerminalLogType::Warning);
    toggle("Errors", _errorTexture, Buffer().ErrorNumber, _isError, TerminalLogType::Error);
    gui.Space(FilterGap);
    if (gui.PictureButton("Next", _nextTexture, HistorySize)) _commandText = History().Next();
    if (gui.PictureButton("Previous", _previousTexture, HistorySize)) _commandText = History().Previous();
    if (gui.Button(_isOpenSystemInfo ? "LogInfo" : "SystemInfo", PaneSwitchSize))
        _isOpenSystemInfo = !_isOpenSystemInfo;
}

// The field is emptied before the command runs, and the line is echoed first so that its output
// follows it: "abc" is logged as "> abc". The text is passed as an argument, not as the format, so
// braces in it are not read as placeholders.
void Terminal::EnterCommand() {
    if (_commandText.empty()) return;
    const std::string line = std::exchange(_commandText, {});
    History().Push(line);
    Log(TerminalLogType::Input, "> {0}", line);
    Shell().RunCommand(line);
    if (IssuedError()) Log(TerminalLogType::Error, "错误: {0}", *Shell().IssuedErrorMessage);
    _scrollPosition.y = FarEnd;
}

} // namespace kelp

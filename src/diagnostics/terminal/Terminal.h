#pragma once

#include "diagnostics/terminal/CommandHepler.h"
#include "diagnostics/terminal/CommandHistory.h"
#include "diagnostics/terminal/CommandShell.h"
#include "diagnostics/terminal/SystemInfoPane.h"
#include "engine/debug/DebugGui.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace kelp {

/// Hide leaves only a small button. Nothing leads back to Close.
enum class TerminalState { Close, Open, Hide };

/// The command terminal across the top of the screen. It shows while it is enabled, which TerminalOpenChecker sees
/// to, and its state is no longer Close, which TerminalVerify sees to.
class Terminal : public Component {
public:
    KELP_FIELDS(_skin, _flexibleSpeed, _nextTexture, _previousTexture, _hideTexture, _quitTexture, _flexibleTexture,
                _clearTexture, _logTexture, _warnTexture, _errorTexture)

    static CommandLog& Buffer();
    static CommandShell& Shell();
    static CommandHistory& History();
    static TerminalState& TerminalStateType();
    static bool IssuedError() { return Shell().IssuedErrorMessage.has_value(); }

    template <class... Args>
    static void Log(std::string_view format, const Args&... args) {
        Log(TerminalLogType::ShellMessage, format, args...);
    }
    template <class... Args>
    static void Log(TerminalLogType type, std::string_view format, const Args&... args) {
        Buffer().HandleLog(Format(format, args...), type);
    }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;

    void Draw(DebugGui& gui);
    void DrawWindow(DebugGui& gui);
    void DrawLogs(DebugGui& gui);
    void DrawDetail(DebugGui& gui);
    void DrawCommandRow(DebugGui& gui);
    void DrawFilterRow(DebugGui& gui);
    void EnterCommand();

    DebugSkin _skin;
    float _flexibleSpeed = 20; // units a frame
    Sprite _nextTexture, _previousTexture, _hideTexture, _quitTexture, _flexibleTexture, _clearTexture;
    Sprite _logTexture, _warnTexture, _errorTexture;

    CommandHepler heightSteps;
    SystemInfoPane systemInfo;
    int _terminalHeight = 0, _terminalShort = 0; // units
    bool _isLog = true, _isWarn = true, _isError = true;
    bool _isOpenSystemInfo = false;
    bool _isInitialOpen = true; // the command line is still to take the keyboard
    std::optional<LogItem> _selectLog;
    std::string _commandText;
    Vec2 _scrollPosition{0}, _stackScrollRect{0};
};

} // namespace kelp

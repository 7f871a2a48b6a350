#pragma once

#include <deque>
#include <set>
#include <string>

namespace kelp {

enum class TerminalLogType {
    Null = 0,
    Message = 256,
    Warning = 512,
    Error = 768,
    Assert = 1024,
    Exception = 1280,
    Input = 1536,
    ShellMessage = 1792,
    All = 2048
};

/// One line of the terminal.
struct LogItem {
    TerminalLogType LogType = TerminalLogType::Null;
    std::string Message;
    std::string StackTrace;
};

/// The terminal's newest lines. The counters include the lines that have dropped out.
class CommandLog {
public:
    explicit CommandLog(int maxItems) : _maxItems(maxItems) {}

    void HandleLog(const std::string& message, TerminalLogType type, std::string stackTrace = {});
    void Clear();
    /// Oldest first.
    const std::deque<LogItem>& GetLogItems() const { return _logItems; }

    void SetShowLogType(bool isShow, TerminalLogType type);
    /// Whether lines of this kind are shown.
    bool Contains(TerminalLogType type) const { return _showLogTypes.contains(type); }

    int LogNumber = 0, WarnNumber = 0, ErrorNumber = 0;

private:
    std::deque<LogItem> _logItems;
    int _maxItems;
    std::set<TerminalLogType> _showLogTypes{TerminalLogType::Assert, TerminalLogType::Exception, TerminalLogType::Input,
                                            TerminalLogType::ShellMessage};
};

} // namespace kelp

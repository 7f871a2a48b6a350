/*
 * Keeps a bounded list of lines, with running counts for three kinds and a set of the kinds to
 * show.
 */
#include "diagnostics/terminal/CommandLog.h"

#include "engine/base/Strings.h"

namespace kelp {

void CommandLog::HandleLog(const std::string& message, TerminalLogType type, std::string stackTrace) {
    // Each comparison adds 0 or 1; other kinds, such as Exception, are not counted.
    LogNumber += type == TerminalLogType::Message;
    WarnNumber += type == TerminalLogType::Warning;
    ErrorNumber += type == TerminalLogType::Error;
    _logItems.push_back({type, "- " + ReplaceAll(message, "\n", ""), std::move(stackTrace)});
    // One line comes in at a time, so dropping one is enough to keep the limit.
    if (std::ssize(_logItems) > _maxItems) _logItems.pop_front();
}

void CommandLog::Clear() {
    _logItems.clear();
    LogNumber = WarnNumber = ErrorNumber = 0;
}

void CommandLog::SetShowLogType(bool isShow, TerminalLogType type) {
    if (isShow)
        _showLogTypes.insert(type);
    else
        _showLogTypes.erase(type);
}

} // namespace kelp

#pragma once

#include <exception>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Format.h"

namespace kelp {

KELP_ENUM(LogLevel, Info, Warning, Error);

/// The run's log. With arguments the text is a Format pattern, filled only while the log is on;
/// without, it is written as it stands.
class Log {
public:
    template <class... Args>
    static void Info(std::string_view text, const Args&... args) {
        Write(LogLevel::Info, text, args...);
    }
    template <class... Args>
    static void Warning(std::string_view text, const Args&... args) {
        Write(LogLevel::Warning, text, args...);
    }
    template <class... Args>
    static void Error(std::string_view text, const Args&... args) {
        Write(LogLevel::Error, text, args...);
    }

    static void Write(LogLevel level, std::string_view text);
    template <class First, class... Rest>
    static void Write(LogLevel level, std::string_view pattern, const First& first, const Rest&... rest) {
        if (IsEnabled()) Write(level, Format(pattern, first, rest...));
    }

    /// While off, no line reaches a subscriber. Starts on.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    static Event<LogLevel, std::string>& OnMessage();
};

/// Reports a mistake in the code or the content. It goes to stderr whatever the log's switch says, and fails any
/// test or scenario; the game goes on.
void ReportFault(const std::string& text);
/// The faults reported in this process since the last call (the first hundred of them).
std::vector<std::string> TakeFaults();

/// Runs a callback, turning what it throws into a fault. `where` names it in the report.
template <class Callback>
void Guarded(std::string_view where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        ReportFault(std::string(where) + ": " + error.what());
    }
}

} // namespace kelp

#pragma once

#include <string_view>

namespace kelp {

/// The game's log lines, each headed by a coloured title. Silent while LogSwitcher is off.
class VDebug {
public:
    static void Log(std::string_view text);
    static void Log(std::string_view title, std::string_view text);
    static void LogError(std::string_view title, std::string_view text);
    static void LogWarning(std::string_view title, std::string_view text);
};

} // namespace kelp

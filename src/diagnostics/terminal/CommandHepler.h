#pragma once

#include "diagnostics/terminal/CommandLog.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace kelp {

/// The terminal's height, in thirds of the screen.
enum class FlexibleType { Null, Short, Middle, Long };

/// The terminal's height steps, colours and texts.
class CommandHepler {
public:
    /// Starts the change to the next step.
    void SetTerminalHeight();
    /// The height one frame later.
    int CalculateHeight(int height, int shortHeight, float speed);

    static TerminalLogType TypeOf(LogLevel level);
    static Color GetLogColor(TerminalLogType type);
    static std::string RemoveRichText(std::string text);
    /// "1023 Bytes", "1.50 KB"
    static std::string GetByteLengthString(std::int64_t bytes);

    kelp::FlexibleType FlexibleType = FlexibleType::Short;
    bool IsCanFlexible = false; // a change is running
};

} // namespace kelp

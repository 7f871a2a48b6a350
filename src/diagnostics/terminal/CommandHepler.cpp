/*
 * Steps the terminal's height and turns log levels, texts and sizes into what the terminal shows.
 * SetTerminalHeight only picks the next step and raises IsCanFlexible; CalculateHeight then moves
 * the height towards it, frame by frame, and drops the flag on arrival. The static functions share
 * no state.
 */
#include "diagnostics/terminal/CommandHepler.h"

#include "engine/base/Format.h"

namespace kelp {

void CommandHepler::SetTerminalHeight() {
    IsCanFlexible = true;
    // Short goes to Middle, Middle to Long, and Long back to Short, so Null is never chosen.
    FlexibleType = FlexibleType == FlexibleType::Long ? FlexibleType::Short : kelp::FlexibleType(int(FlexibleType) + 1);
}

int CommandHepler::CalculateHeight(int height, int shortHeight, float speed) {
    if (!IsCanFlexible) return height;
    // The enum's value is the factor: with a shortHeight of 360, Middle gives 720.
    const int target = shortHeight * int(FlexibleType);
    height = int(MoveTowards(float(height), float(target), speed));
    IsCanFlexible = height != target;
    return height;
}

TerminalLogType CommandHepler::TypeOf(LogLevel level) {
    if (level == LogLevel::Info) return TerminalLogType::Message;
    return level == LogLevel::Warning ? TerminalLogType::Warning : TerminalLogType::Error;
}

// Light shades, to be read on a dark window.
Color CommandHepler::GetLogColor(TerminalLogType type) {
    switch (type) {
        case TerminalLogType::Message: return Color::White();
        case TerminalLogType::Warning: return Color::FromHex(0xffe14d);
        case TerminalLogType::Error:
        case TerminalLogType::Exception: return Color::FromHex(0xff5c5c);
        case TerminalLogType::Input: return Color::FromHex(0x66a8ff);
        case TerminalLogType::ShellMessage: return Color::FromHex(0x5ee07a);
        default: return Color::Black();
    }
}

std::string CommandHepler::RemoveRichText(std::string text) {
    for (std::size_t open = 0; (open = text.find('<', open)) != text.npos;) {
        const std::size_t close = text.find('>', open + 2); // a tag is never empty
        if (close == text.npos) break;
        // The search goes on from the same index, since the next tag may have moved there:
        // "<b><i>x" becomes "<i>x" and then "x".
        text.erase(open, close + 1 - open);
    }
    return text;
}

std::string CommandHepler::GetByteLengthString(std::int64_t bytes) {
    constexpr int Step = 1024;
    constexpr std::array Units{"KB", "MB", "GB", "TB", "PB", "EB"};
    if (bytes < Step) return Format("{0} Bytes", bytes);
    double amount = double(bytes) / Step;
    std::size_t unit = 0;
    // 1048576 bytes start as 1024 KB and are divided once more, which gives "1.00 MB".
    for (; amount >= Step && unit + 1 < Units.size(); ++unit) amount /= Step;
    return Format("{0:F2} {1}", amount, Units[unit]);
}

} // namespace kelp

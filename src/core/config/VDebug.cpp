/*
 * Funnels the log calls into Write, which puts the title in a colour tag and passes the line on at
 * its level. LogSwitcher is a settings asset, so the first call here may load it.
 */
#include "core/config/VDebug.h"

#include "core/app/Product.h"
#include "core/config/LogSwitcher.h"
#include "engine/base/Log.h"

namespace kelp {
namespace {

constexpr const char* TitleColour = "00FF2FF"; // seven digits, as those who filter the log know it
constexpr const char* WarningTitleColour = "FFF700";

void Write(LogLevel level, const char* colour, std::string_view title, std::string_view text) {
    // The switch silences errors and warnings too. A warning titled "Shop" comes out as
    // "<color=FFF700>Shop:</color> text".
    if (LogSwitcher::Instance().Open) Log::Write(level, "<color={0}>{1}:</color> {2}", colour, title, text);
}

} // namespace

KELP_SETTINGS(LogSwitcher);

void VDebug::Log(std::string_view text) {
    Log(Product::Name, text);
}
void VDebug::Log(std::string_view title, std::string_view text) {
    Write(LogLevel::Info, TitleColour, title, text);
}
void VDebug::LogError(std::string_view title, std::string_view text) {
    // Errors share the title colour of plain lines and differ only in level.
    Write(LogLevel::Error, TitleColour, title, text);
}
void VDebug::LogWarning(std::string_view title, std::string_view text) {
    Write(LogLevel::Warning, WarningTitleColour, title, text);
}

} // namespace kelp

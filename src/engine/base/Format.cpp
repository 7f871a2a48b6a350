/*
 * Turns a pattern and a list of arguments into display text. FormatList copies literal characters
 * and hands the inside of each placeholder to WritePlaceholder, which picks the argument, has
 * FormatArg::Write apply the style, then pads the result. Decimal styles and pictures both end in
 * WriteFixed, so they round alike. Nothing here keeps state, and malformed patterns surface as
 * std::invalid_argument.
 */
#include "engine/base/Format.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/base/Strings.h"

namespace kelp {
namespace {

/// Halves round away from zero, as a player expects of a displayed number.
std::string WriteFixed(double value, int wholeDigits, int minDecimals, int maxDecimals) {
    const double scale = std::pow(10.0, maxDecimals);
    const double rounded = std::round(std::abs(value) * scale) / scale;
    // The width counts the decimals and their point, since fmt pads the whole number. The sign is
    // added afterwards and takes no digit's place: -7 as D2 gives "-07".
    const int width = wholeDigits + (maxDecimals > 0 ? maxDecimals + 1 : 0);
    std::string text = fmt::format("{:0{}.{}f}", rounded, std::max(width, 1), maxDecimals);
    // Only optional decimals are trimmed, so with "0.##" 1.5 goes from "1.50" to "1.5", and 2 from
    // "2.00" to "2." and then loses its point.
    for (int decimals = maxDecimals; decimals > minDecimals && text.ends_with('0'); --decimals) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    // A value that rounds to zero loses its sign, so -0.4 without decimals is "0", not "-0".
    return value < 0 && rounded != 0 ? "-" + text : text;
}

std::string WritePicture(double value, std::string_view picture) {
    // "0%" writes a fraction in percent.
    if (picture.ends_with('%')) return WritePicture(value * 100, picture.substr(0, picture.size() - 1)) + "%";
    if (picture.find_first_not_of("0#.") != std::string_view::npos)
        throw std::invalid_argument(fmt::format("unknown number style \"{}\"", picture));
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    const auto zeros = [](std::string_view part) { return static_cast<int>(std::ranges::count(part, '0')); };
    return WriteFixed(value, zeros(whole), zeros(decimals), static_cast<int>(decimals.size()));
}

std::string WritePlaceholder(std::string_view inside, std::span<const FormatArg> args) {
    const std::string_view head = inside.substr(0, inside.find(':'));
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || !width || *index < 0 || *index >= std::ssize(args))
        throw std::invalid_argument(fmt::format("no argument for the placeholder {{{}}}", inside));
    // For "0,-8:F1" the head is "0,-8" and the style "F1". Without a colon the min keeps substr in
    // range and the style is empty. The width is a minimum: longer text is not cut, and a negative
    // one aligns left.
    std::string text = args[*index].Write(inside.substr(std::min(head.size() + 1, inside.size())));
    if (*width == 0) return text;
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

} // namespace

std::string FormatArg::Write(std::string_view style) const {
    if (kind == Kind::Text) return text;
    if (style.empty()) {
        if (kind == Kind::Integer) return std::to_string(integer);
        // A float is stored as a double, and seven significant digits hide the widening: 0.1f is
        // written 0.1.
        return fmt::format("{:.{}G}", real, kind == Kind::Float ? 7 : 15);
    }
    const double value = kind == Kind::Integer ? static_cast<double>(integer) : real;
    const std::optional<int> digits = ParseInt(style.substr(1));
    switch (style.front()) {
        case 'D':
        case 'd': return WriteFixed(value, digits.value_or(1), 0, 0);
        case 'F':
        case 'f': return WriteFixed(value, 1, digits.value_or(2), digits.value_or(2));
        case 'X': return fmt::format("{:0{}X}", integer, digits.value_or(1));
        case 'x': return fmt::format("{:0{}x}", integer, digits.value_or(1));
        default: return WritePicture(value, style);
    }
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == c) {
            text += pattern[++at];
        } else {
            const std::size_t close = pattern.find('}', at);
            if (c == '}' || close == std::string_view::npos)
                throw std::invalid_argument(fmt::format("unmatched brace in \"{}\"", pattern));
            // Doubled braces are consumed in pairs from the left, so "{{{0}}}" with 5 gives "{5}".
            text += WritePlaceholder(pattern.substr(at + 1, close - at - 1), args);
            at = close;
        }
    }
    return text;
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence std::free. It returns null on failure,
    // and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "kelp::", ""), "(anonymous namespace)::", "");
}

} // namespace kelp

#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/Enum.h"

namespace kelp {

/// One argument of Format: a number, bool, text, enum, or anything with a ToString().
class FormatArg {
public:
    FormatArg(std::string_view text) : text(text) {}
    FormatArg(const std::string& text) : text(text) {}
    FormatArg(const char* text) : text(text) {}
    FormatArg(char character) : text(1, character) {}
    FormatArg(bool value) : text(value ? "True" : "False") {}
    FormatArg(float value) : kind(Kind::Float), real(value) {}
    FormatArg(double value) : kind(Kind::Double), real(value) {}
    template <std::integral T>
    FormatArg(T value) : kind(Kind::Integer), integer(static_cast<long long>(value)) {}
    template <NamedEnum E>
    FormatArg(E value) : text(EnumName(value)) {}
    template <class T, class = decltype(std::declval<const T&>().ToString())>
    FormatArg(const T& value) : text(value.ToString()) {}

    /// `style` is what follows the colon of a placeholder.
    std::string Write(std::string_view style) const;

private:
    enum class Kind { Text, Integer, Float, Double };
    Kind kind = Kind::Text;
    std::string text;
    long long integer = 0;
    double real = 0;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

/// Fills the placeholders {index[,width][:style]}; a literal brace is written doubled.
/// Styles: D2 (at least two digits), F1 (one decimal), X (hexadecimal), and pictures such as 00, 0.00 and 0.##.
/// Throws std::invalid_argument for a malformed placeholder or one without an argument.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

/// A value as "{0}" would write it.
inline std::string ToText(const FormatArg& value) {
    return value.Write({});
}

/// A class's name without its namespace.
std::string TypeName(const std::type_info& type);
template <class T>
const std::string& TypeName() {
    static const std::string name = TypeName(typeid(T));
    return name;
}

} // namespace kelp

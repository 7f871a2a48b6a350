#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Defines `enum class Name : int` together with its members' names, for data files, saves and texts.
/// Use it at namespace scope; a member's value, if given, is a plain decimal number.
///
///     KELP_ENUM(Side, Left, Right, Neither = -1);
#define KELP_ENUM(Name, ...)                                  \
    enum class Name : int { __VA_ARGS__ };                    \
    [[maybe_unused]] constexpr const char* EnumSource(Name) { \
        return #__VA_ARGS__;                                  \
    }                                                         \
    static_assert(true)

namespace kelp {

/// The members of one enum, in the order of their declaration.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view source);

    const std::vector<Member>& Members() const { return members; }
    const Member* Find(int value) const;
    const Member* Find(std::string_view name) const;
    /// The number itself for a value that is no member.
    std::string NameOf(int value) const;

private:
    std::vector<Member> members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumSource(value);
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(EnumSource(E{}));
    return table;
}

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
bool IsEnumMember(E value) {
    return EnumTableOf<E>().Find(static_cast<int>(value)) != nullptr;
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const EnumTable::Member* member = EnumTableOf<E>().Find(name);
    return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTableOf<E>().Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

} // namespace kelp

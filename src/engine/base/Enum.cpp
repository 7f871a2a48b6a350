/*
 * Turns the text of an enum's member list into a table that is searched by value or by name. The
 * names are views into that text, which must outlive the table.
 */
#include "engine/base/Enum.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace kelp {

EnumTable::EnumTable(std::string_view source) {
    int next = 0;
    for (const std::string_view entry : Split(source, ',')) {
        const std::size_t equals = entry.find('=');
        if (equals != std::string_view::npos) next = ParseInt(entry.substr(equals + 1)).value();
        const std::string_view name = Trim(entry.substr(0, equals));
        // "Left, Right, Neither = -1" gives 0, 1 and -1, and a member after those would get 0. An
        // empty entry, as after a trailing comma, uses up no number.
        if (!name.empty()) members.push_back({name, next++});
    }
}

const EnumTable::Member* EnumTable::Find(int value) const {
    const auto found = std::ranges::find(members, value, &Member::value);
    return found == members.end() ? nullptr : &*found;
}

const EnumTable::Member* EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

std::string EnumTable::NameOf(int value) const {
    const Member* member = Find(value);
    return member ? std::string(member->name) : std::to_string(value);
}

} // namespace kelp

/*
 * Reads one ability change from an object with a single member, whose key names the fight value
 * and whose amount is points or a percentage.
 */
#include "shooter/abilities/AbilityData.h"

#include <charconv>

namespace kelp {

void SkillInfoGroup::Read(const DataReader& reader) {
    const std::vector<Json::Member>& members = reader.Members();
    const std::optional<SingleType> type = members.size() == 1 ? ParseEnum<SingleType>(members[0].key) : std::nullopt;
    if (!type) reader.Fail("expected one fight value with its amount");
    skillType = *type;

    const DataReader amount = reader.Member(members[0].key);
    // Text means percent, anything else points.
    skillInfo.add = !amount.Value().IsString();
    if (skillInfo.add) {
        skillInfo.amount = amount.Int();
        return;
    }
    const char *begin = amount.String().data(), *end = begin + amount.String().size();
    const auto [rest, error] = std::from_chars(begin, end, skillInfo.amount);
    // Exactly "%" must remain after the number: "30%" gives 30, while "30" and "30.5%" fail.
    if (error != std::errc() || std::string_view(rest, end) != "%")
        amount.Fail("expected a percentage such as \"30%\"");
}

} // namespace kelp

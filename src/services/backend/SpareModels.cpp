/*
 * Turns the lists and dates that the records hold as text into typed values.
 */
#include "services/backend/SpareModels.h"

namespace kelp {
namespace Models {

std::optional<std::vector<int>> LottoData::GetRewardedLevels() const {
    return TryRead<std::vector<int>>(levelReward);
}
std::optional<std::vector<int>> LottoData::GetAchivementIDs() const {
    return TryRead<std::vector<int>>(achivement);
}

std::optional<DateTime> LottoData::GetOpenDate() const {
    // "2026-03-09T14:05:00.000Z" is read up to its seconds.
    std::string text = updated_at.substr(0, DateTime().ToString().size());
    // The example becomes "2026-03-09 14:05:00", the form that Parse is given.
    std::ranges::replace(text, 'T', ' ');
    const std::optional<DateTime> utc = DateTime::Parse(text);
    // Subtracting DateTime() turns the UTC date into a time since the epoch, which LocalFromUnix
    // expects.
    return utc ? std::optional(DateTime::LocalFromUnix(*utc - DateTime())) : std::nullopt;
}

std::vector<int> Reward::GetRewardedLevels() const {
    return TryRead<std::vector<int>>(levelsReward).value_or(std::vector<int>());
}

} // namespace Models

} // namespace kelp

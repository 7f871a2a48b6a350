/*
 * Looks up check-in rewards by day and check-in rows by type.
 */
#include "meta/checkin/CheckInConfig.h"

#include <array>

namespace kelp {

KELP_TABLE(CheckInConfig);

std::vector<RewardData> CheckInData::RewardsOf(int day) const {
    // Holds pointers so that only the chosen list is copied. Day 1 is index 0; day 0 or 8 gives an
    // empty list.
    const std::array days{&RewardsDay1, &RewardsDay2, &RewardsDay3, &RewardsDay4,
                          &RewardsDay5, &RewardsDay6, &RewardsDay7};
    return day >= 1 && day <= std::ssize(days) ? *days[day - 1] : std::vector<RewardData>{};
}

std::vector<const CheckInData*> CheckInConfig::GetDataByType(CheckInType type) const {
    std::vector<const CheckInData*> found;
    for (const CheckInData& row : All())
        if (row.Type == type) found.push_back(&row);
    return found;
}

} // namespace kelp

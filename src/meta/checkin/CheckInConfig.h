#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "core/goods/RewardData.h"

namespace kelp {

KELP_ENUM(CheckInType, Day_30 = 1, Day_7 = 2);
KELP_ENUM(CheckInItemStatus, Lock, Unlock, Claimed);

/// The rewards of a cycle of seven days; or, in its first five lists, those of the chests of the 30-day track.
struct CheckInData {
    KELP_FIELDS(IntID, Type, RewardsDay1, RewardsDay2, RewardsDay3, RewardsDay4, RewardsDay5, RewardsDay6, RewardsDay7,
                IsADDouble, IsCycle)
    int ID() const { return IntID; }

    /// Empty unless `day` is 1 to 7.
    std::vector<RewardData> RewardsOf(int day) const;

    int IntID = 0;
    CheckInType Type = CheckInType::Day_7;
    std::vector<RewardData> RewardsDay1, RewardsDay2, RewardsDay3, RewardsDay4, RewardsDay5, RewardsDay6, RewardsDay7;
    bool IsADDouble = false; // for designers
    bool IsCycle = false;    // for designers
};

/// The rewards of the daily check-in.
class CheckInConfig : public ScriptableConfigGroup<CheckInData, CheckInConfig> {
public:
    std::vector<const CheckInData*> GetDataByType(CheckInType type) const;
};

} // namespace kelp

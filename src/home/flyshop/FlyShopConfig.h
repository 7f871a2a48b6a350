#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "home/records/ResourceInfoData.h"
#include "home/records/UnlockCondition.h"

namespace kelp {

/// One offer of the flying shop.
struct FlyShopRewardData {
    KELP_FIELDS(rewardDatas)

    std::vector<ResourceInfoData> rewardDatas;
};

/// The offers that are made while a building stands exactly at some level.
struct FlyShopData {
    KELP_FIELDS(dataID, allRewards, unlockCondition)

    int ID() const { return dataID; }

    int dataID = 0;
    std::vector<FlyShopRewardData> allRewards;
    UnlockCondition unlockCondition;
};

/// The flying shop's offers and its timetable.
class FlyShopConfig : public ScriptableConfigGroup<FlyShopData, FlyShopConfig> {
public:
    KELP_FIELDS(offsetTime, showTime)

    /// The first row that applies now, or null.
    const FlyShopData* FindFlyShopData() const;

    int offsetTime = 0; // seconds away
    int showTime = 0;   // seconds on the ground
};

} // namespace kelp

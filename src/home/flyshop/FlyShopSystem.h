#pragma once

#include "core/app/KelpSystem.h"
#include "core/save/PersistenceData.h"

namespace kelp {

struct FlyShopData;
struct FlyShopRewardData;

/// Picks the flying shop's offers, and counts its landings and the claims.
class FlyShopSystem : public KelpSystem {
public:
    void Init() override;

    /// The first claim ever needs no ad.
    bool IsFree() const { return claimFlyShopCount.Value() <= 0; }
    static const FlyShopData* FindFlyShopData();
    /// One of the offers that apply now, at random; null when there is none.
    static const FlyShopRewardData* GetFlyShopRewardData();
    void SetNowRewradData(const FlyShopRewardData& rewardData) { NowRewardData = &rewardData; }

    PersistenceData<int> claimFlyShopCount;
    PersistenceData<int> showFlyShopCount;
    const FlyShopRewardData* NowRewardData = nullptr; // null before the first landing
};

} // namespace kelp

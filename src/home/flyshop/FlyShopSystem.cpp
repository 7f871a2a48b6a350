/*
 * Opens the two saved counters and draws offers from the config row that matches the current
 * building levels.
 */
#include "home/flyshop/FlyShopSystem.h"

#include "engine/base/Random.h"
#include "home/flyshop/FlyShopConfig.h"

namespace kelp {

void FlyShopSystem::Init() {
    claimFlyShopCount.Open("FlyShopSystem_claimFlyShopCount", 0);
    showFlyShopCount.Open("FlyShopSystem_showFlyShopCount", 0);
}

const FlyShopData* FlyShopSystem::FindFlyShopData() {
    return FlyShopConfig::Instance().FindFlyShopData();
}

const FlyShopRewardData* FlyShopSystem::GetFlyShopRewardData() {
    const FlyShopData* row = FindFlyShopData();
    if (!row || row->allRewards.empty()) return nullptr;
    // Points into the config's own row, and NowRewardData keeps that address for the visit.
    return &row->allRewards[Random::Range(0, static_cast<int>(row->allRewards.size()))];
}

} // namespace kelp

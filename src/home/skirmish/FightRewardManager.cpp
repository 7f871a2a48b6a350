/*
 * Gives the reward stores their layout and finds a store by its goods.
 */
#include "home/skirmish/FightRewardManager.h"

#include "home/flyshop/BuildingJLSD.h"
#include "home/zones/BuildingStoreArea.h"

namespace kelp {

KELP_COMPONENT(FightRewardManager);

void FightRewardManager::SetAreaInfo() {
    for (const Ref<BuildingStoreArea>& store : rewardStoreAreas) BuildingJLSD::UseRewardLayout(*store);
}

// Compares with Data.storeItemID, which a store copies from storeGoodID in its HandleAwake.
BuildingStoreArea* FightRewardManager::GetStoreArea(GoodIDs goodIDs) const {
    for (const Ref<BuildingStoreArea>& store : rewardStoreAreas)
        if (store->Data.storeItemID == goodIDs) return store.Get();
    return nullptr;
}

} // namespace kelp

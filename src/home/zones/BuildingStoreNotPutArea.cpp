/*
 * Counts several goods by kind and treats the scarcest as the number of full sets. Additions and
 * removals go through Change, which adjusts one count and raises the event.
 */
#include "home/zones/BuildingStoreNotPutArea.h"

#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(BuildingStoreNotPutArea);

void BuildingStoreNotPutArea::CheckStoreItemData() {
    // Built only once, so limits set before HandleAwake survive it.
    if (!storeItemDatas.empty()) return;
    for (const GoodIDs good : canStoreIDs) storeItemDatas.emplace_back().storeItemID = good;
}

void BuildingStoreNotPutArea::SetMaxStoreCount(int maxCount) {
    CheckStoreItemData();
    for (BuildingStoreData& store : storeItemDatas) store.maxStoreCount = maxCount;
}

bool BuildingStoreNotPutArea::HasPlaceInStore(GoodIDs good) const {
    const auto store = std::ranges::find(storeItemDatas, good, &BuildingStoreData::storeItemID);
    return store != storeItemDatas.end() && store->HasPlaceInStore();
}

int BuildingStoreNotPutArea::GetCanCostResourceCount() const {
    if (storeItemDatas.empty()) return 0;
    // Counts of 4, 2 and 7 make 2 sets. The minimum needs a non-empty range, hence the check
    // above.
    return std::ranges::min(storeItemDatas, {}, &BuildingStoreData::storedCount).storedCount;
}

void BuildingStoreNotPutArea::HandleCostResource() {
    for (const GoodIDs good : canStoreIDs) RemoveStoreResource(good);
}

void BuildingStoreNotPutArea::Change(GoodIDs good, int by) {
    const auto store = std::ranges::find(storeItemDatas, good, &BuildingStoreData::storeItemID);
    if (store == storeItemDatas.end()) return;
    // Stops at zero but not at the maximum, which callers test with HasPlaceInStore.
    store->storedCount = std::max(0, store->storedCount + by);
    onStoreCountChanged.Raise(good, store->storedCount);
}

} // namespace kelp

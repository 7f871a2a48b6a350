#pragma once

#include "home/buildings/BuildingBase.h"
#include "home/zones/BuildingStoreData.h"

namespace kelp {

/// An input store of several goods that keeps only their counts. A *set* is one unit of each.
class BuildingStoreNotPutArea : public BuildingBase {
public:
    KELP_FIELDS_FROM(BuildingBase, canStoreIDs)

    const std::vector<GoodIDs>& GetStoreIDs() const { return canStoreIDs; }
    /// In the order of the goods.
    const std::vector<BuildingStoreData>& GetStoreDatas() const { return storeItemDatas; }
    bool HasPlaceInStore(GoodIDs good) const;
    bool HasStoredResource() const { return GetCanCostResourceCount() > 0; }
    /// The number of full sets.
    int GetCanCostResourceCount() const;

    /// For each of the goods.
    void SetMaxStoreCount(int maxCount);
    // Goods that it does not take are ignored.
    void AddStoreResource(GoodIDs good, int count = 1) { Change(good, count); }
    void RemoveStoreResource(GoodIDs good) { Change(good, -1); }
    /// Uses up one set.
    void HandleCostResource();

    std::vector<GoodIDs> canStoreIDs;
    /// With the goods and their new count.
    Event<GoodIDs, int> onStoreCountChanged;

private:
    void HandleAwake() override { CheckStoreItemData(); }
    void CheckStoreItemData();
    void Change(GoodIDs good, int by);

    std::vector<BuildingStoreData> storeItemDatas;
};

} // namespace kelp

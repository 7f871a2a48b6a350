/*
 * Decides whether a building can be built or levelled up, and keeps the counts of its input store.
 * Its own fields are tested first; the map, the price table and the other records are asked after
 * that.
 */
#include "home/records/BuildingData.h"

#include "home/areas/MapAreaSystem.h"
#include "home/records/BuildingBasicConfig.h"
#include "home/records/BuildingLevelUpConfig.h"
#include "home/records/BuildingSystem.h"

namespace kelp {

bool BuildingData::CanCreate() const {
    return level <= 0 && levelMax >= 1 && CheckSameBuildingHasCreate() &&
           GetSystem<MapAreaSystem>().HasBuildingUnlock(type) &&
           GetSystem<BuildingSystem>().CanCreateBuilding(type, index);
}

bool BuildingData::CheckSameBuildingHasCreate() const {
    return index == 0 || GetSystem<BuildingSystem>().IsBuilt(type, index - 1);
}

bool BuildingData::CanLevelUp() const {
    // The price is that of the level to be reached: at level 2 with levelMax 3, level 3 must have
    // one.
    return level >= 1 && level < levelMax && BuildingLevelUpConfig::Instance().CanLevelUp(type, level + 1);
}

const Sprite& BuildingData::GetIcon() const {
    return BuildingBasicConfig::Instance().Get(type).Icon;
}

// The result points into the vector, so it must not be kept across a RefreshCostData call that
// adds new goods.
const ResourceInfoData* BuildingData::GetStoreCostData(GoodIDs goodID) const {
    const auto found = std::ranges::find(costStoreRemainData, goodID, &ResourceInfoData::itemID);
    return found == costStoreRemainData.end() ? nullptr : &*found;
}

int BuildingData::GetCostStoreRemainCount(GoodIDs goodID) const {
    const ResourceInfoData* entry = GetStoreCostData(goodID);
    return entry ? entry->count : 0;
}

// The count replaces the old one and is not added to it.
void BuildingData::RefreshCostData(GoodIDs goodID, int count) {
    const auto found = std::ranges::find(costStoreRemainData, goodID, &ResourceInfoData::itemID);
    if (found == costStoreRemainData.end())
        costStoreRemainData.emplace_back(goodID, count);
    else
        found->count = count;
}

} // namespace kelp

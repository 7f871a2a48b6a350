/*
 * Looks up what a level of a building costs and how far its kind can rise. An entry with an empty
 * list counts as no price when levels are judged, yet GetLevelUpNeedResources returns it as an
 * empty list and throws just for a missing entry.
 */
#include "home/records/BuildingLevelUpConfig.h"

#include "home/records/LevelEntries.h"

namespace kelp {

KELP_TABLE(BuildingLevelUpConfig);

const BuildingLevelUpCostData* BuildingLevelUpConfig::GetBuildingLevelUpCostData(BuildingType type, int level) const {
    return FindLevelEntry(GetConfigByID(static_cast<int>(type)), &BuildingLevelUpData::CostResources, level);
}

bool BuildingLevelUpConfig::CanLevelUp(BuildingType type, int level) const {
    const BuildingLevelUpCostData* cost = GetBuildingLevelUpCostData(type, level);
    return cost && !cost->NeedResources.empty();
}

std::vector<ResourceInfoData> BuildingLevelUpConfig::GetLevelUpNeedResources(BuildingType type, int level) const {
    const BuildingLevelUpCostData* cost = GetBuildingLevelUpCostData(type, level);
    if (!cost) throw DataError(Format("{0} has no price for level {1} of {2}", FileName(), level, type));
    return cost->NeedResources;
}

// Entries may stand in any sequence. With prices for levels 2 and 3 and an empty list for 4, the
// result is 3.
int BuildingLevelUpConfig::FindBuildingMaxLevel(BuildingType type) const {
    int highest = 0;
    if (const BuildingLevelUpData* row = GetConfigByID(static_cast<int>(type)))
        for (const BuildingLevelUpCostData& cost : row->CostResources)
            if (!cost.NeedResources.empty()) highest = std::max(highest, cost.Level);
    return highest;
}

} // namespace kelp

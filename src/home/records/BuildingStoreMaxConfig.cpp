/*
 * Finds the store sizes for exactly the level asked for; there is no falling back to a lower one,
 * and a missing row gives null.
 */
#include "home/records/BuildingStoreMaxConfig.h"

#include "home/records/LevelEntries.h"

namespace kelp {

KELP_TABLE(BuildingStoreMaxConfig);

const BuildingStoreMaxLevelData* BuildingStoreMaxConfig::GetData(BuildingType buildingID, int level) const {
    const BuildingStoreMaxData* row = GetConfigByID(static_cast<int>(buildingID));
    return FindLevelEntry(row, &BuildingStoreMaxData::BuildingStoreMaxLevelDatas, level);
}

} // namespace kelp

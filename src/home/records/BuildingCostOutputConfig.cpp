/*
 * Finds a building's pace in two steps, first the row of its kind and then the entry with exactly
 * that level; GetSpeedData passes a miss on as null, and Get turns it into a DataError.
 */
#include "home/records/BuildingCostOutputConfig.h"

#include "home/records/LevelEntries.h"

namespace kelp {

KELP_TABLE(BuildingCostOutputConfig);

const BuildingResourceLevelSpeedData* BuildingCostOutputConfig::GetSpeedData(BuildingType buildingID, int level) const {
    return FindLevelEntry(GetCostOutputData(buildingID), &BuildingCostOutputData::ResourceLevelSpeedDatas, level);
}

const BuildingResourceLevelSpeedData& BuildingCostOutputConfig::Get(BuildingType buildingID, int level) const {
    const BuildingResourceLevelSpeedData* entry = GetSpeedData(buildingID, level);
    if (!entry) throw DataError(Format("{0} has no pace for level {1} of {2}", FileName(), level, buildingID));
    return *entry;
}

} // namespace kelp

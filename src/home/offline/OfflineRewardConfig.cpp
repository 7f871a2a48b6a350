/*
 * Finds what a building of a given kind and level adds to the offline income.
 */
#include "home/offline/OfflineRewardConfig.h"

namespace kelp {

KELP_TABLE(OfflineRewardConfig);

const OfflineBuildingLevelAddData* OfflineRewardConfig::GetAddData(BuildingType buildingType, int level) const {
    // Rows are keyed by the building kind's number. The level must match exactly: one without an
    // entry does not fall back to a lower level.
    if (const OfflineRewardData* row = GetConfigByID(static_cast<int>(buildingType)))
        for (const OfflineBuildingLevelAddData& entry : row->offlineBuildingLevelAddDatas)
            if (entry.level == level) return &entry;
    return nullptr;
}

int OfflineRewardConfig::GetOfflineBuildingLevelAdd(BuildingType buildingType, int level) const {
    const OfflineBuildingLevelAddData* entry = GetAddData(buildingType, level);
    return entry ? entry->addValue : 0;
}

} // namespace kelp

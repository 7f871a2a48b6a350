#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "core/goods/BuildingType.h"

namespace kelp {

/// How many blocks a building's stores hold at one level.
struct BuildingStoreMaxLevelData {
    KELP_FIELDS(Level, CostStoreMax, OutputSoreMax)

    int Level = 0;
    int CostStoreMax = 0;
    int OutputSoreMax = 0;
};

/// The store sizes of one kind of building.
struct BuildingStoreMaxData {
    KELP_FIELDS(IntID, BuildingStoreMaxLevelDatas)

    int ID() const { return static_cast<int>(IntID); }

    BuildingType IntID = BuildingType::Null;
    std::vector<BuildingStoreMaxLevelData> BuildingStoreMaxLevelDatas;
};

/// The sizes of the buildings' stores.
class BuildingStoreMaxConfig : public ScriptableConfigGroup<BuildingStoreMaxData, BuildingStoreMaxConfig> {
public:
    /// Null when there is no such row or entry.
    const BuildingStoreMaxLevelData* GetData(BuildingType buildingID, int level) const;
};

} // namespace kelp

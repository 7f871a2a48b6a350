#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "core/goods/BuildingType.h"
#include "home/records/ResourceInfoData.h"

namespace kelp {

/// The price of reaching a level. For solar panels and power plants, of building the one of that number.
struct BuildingLevelUpCostData {
    KELP_FIELDS(Level, NeedResources)

    int Level = 0;
    std::vector<ResourceInfoData> NeedResources;
};

/// The prices of one kind of building.
struct BuildingLevelUpData {
    KELP_FIELDS(IntID, CostResources)

    int ID() const { return static_cast<int>(IntID); }

    BuildingType IntID = BuildingType::Null;
    std::vector<BuildingLevelUpCostData> CostResources;
};

/// What building and levelling up cost.
class BuildingLevelUpConfig : public ScriptableConfigGroup<BuildingLevelUpData, BuildingLevelUpConfig> {
public:
    /// Null when there is no such entry.
    const BuildingLevelUpCostData* GetBuildingLevelUpCostData(BuildingType type, int level) const;
    bool CanLevelUp(BuildingType type, int level) const;
    /// Throws DataError when there is no such entry.
    std::vector<ResourceInfoData> GetLevelUpNeedResources(BuildingType type, int level) const;
    std::vector<ResourceInfoData> GetCreateTYNNeedResources(BuildingType type, int index) const {
        return GetLevelUpNeedResources(type, index + 1);
    }
    /// The highest level that has a price, or 0.
    int FindBuildingMaxLevel(BuildingType type) const;
};

} // namespace kelp

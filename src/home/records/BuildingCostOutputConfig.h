#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "core/goods/BuildingType.h"
#include "core/goods/GoodIDs.h"

namespace kelp {

/// How often one block of some goods is made or used.
struct BuildingResourceSpeedData {
    KELP_FIELDS(ItemID, Speed)

    GoodIDs ItemID = GoodIDs::Null;
    float Speed = 0; // seconds from one to the next
};

/// The blocks that the cart uses and brings on one trip.
struct BuildingResourceSumData {
    KELP_FIELDS(CostSum, OutputSum)

    int CostSum = 0;
    int OutputSum = 0;
};

/// The pace of a building at one level.
struct BuildingResourceLevelSpeedData {
    KELP_FIELDS(Level, CostSpeedDatas, OutputSpeedData, CostOutputSumData)

    /// The seconds of one trip of the cart.
    float GetTimeSum() const { return OutputSpeedData.Speed * static_cast<float>(CostOutputSumData.OutputSum); }

    int Level = 0;
    std::vector<BuildingResourceSpeedData> CostSpeedDatas; // the first sets the pace
    BuildingResourceSpeedData OutputSpeedData;
    BuildingResourceSumData CostOutputSumData;
};

/// The paces of one kind of building.
struct BuildingCostOutputData {
    KELP_FIELDS(IntID, ResourceLevelSpeedDatas)

    int ID() const { return static_cast<int>(IntID); }

    BuildingType IntID = BuildingType::Null;
    std::vector<BuildingResourceLevelSpeedData> ResourceLevelSpeedDatas;
};

/// How fast buildings make and use blocks.
class BuildingCostOutputConfig : public ScriptableConfigGroup<BuildingCostOutputData, BuildingCostOutputConfig> {
public:
    // Null when there is no such row or entry.
    const BuildingCostOutputData* GetCostOutputData(BuildingType buildingID) const {
        return GetConfigByID(static_cast<int>(buildingID));
    }
    const BuildingResourceLevelSpeedData* GetSpeedData(BuildingType buildingID, int level) const;
    /// As GetSpeedData, but throws DataError when there is none.
    const BuildingResourceLevelSpeedData& Get(BuildingType buildingID, int level) const;
};

} // namespace kelp

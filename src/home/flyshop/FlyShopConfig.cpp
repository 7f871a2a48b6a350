/*
 * Searches the table from the top on each call, so when several rows match the current building
 * levels, their order decides.
 */
#include "home/flyshop/FlyShopConfig.h"

#include "home/records/BuildingSystem.h"

namespace kelp {

KELP_TABLE(FlyShopConfig);

const FlyShopData* FlyShopConfig::FindFlyShopData() const {
    for (const FlyShopData& row : All())
        if (GetSystem<BuildingSystem>().GetBuildingLevel(row.unlockCondition.BuildingID) == row.unlockCondition.Level)
            return &row;
    return nullptr;
}

} // namespace kelp

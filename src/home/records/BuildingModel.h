#pragma once

#include "core/save/PersistenceData.h"
#include "home/records/BuildingData.h"

namespace kelp {

/// Loads and saves the records of all buildings, one saved text for each kind.
class BuildingModel {
public:
    using Records = std::vector<std::shared_ptr<BuildingData>>;

    BuildingModel();

    void SaveBuildingData();

    std::map<BuildingType, PersistenceData<std::string>> BuildingStrDatas;
    std::map<BuildingType, Records> BuildingDatas;
    std::map<BuildingType, PersistenceData<int>> BuildingMaxLevels;
    PersistenceData<int> CommonAreaStoreRemainCount; // free starter blocks still lying about
    /// The blocks in the flying shop's stores at the Trading Post, by their goods.
    std::map<GoodIDs, PersistenceData<int>> FlyShopStoreRemainCounts;
};

} // namespace kelp

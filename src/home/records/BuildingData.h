#pragma once

#include "core/goods/BuildingType.h"
#include "engine/base/Event.h"
#include "home/records/ResourceInfoData.h"

namespace kelp {

class Sprite;

/// The saved record of one building. Records are never removed or moved, so a pointer to one lasts for the run.
struct BuildingData {
    KELP_FIELDS(type, index, level, levelMax, outPutStoreRemainCount, costStoreRemainData, createAreaData,
                levelUpAreaData)

    /// Whether it is built.
    bool CanShow() const { return level > 0; }
    bool CanCreate() const;
    /// Buildings of one kind are built in the order of their indices.
    bool CheckSameBuildingHasCreate() const;
    bool CanLevelUp() const;
    const Sprite& GetIcon() const;

    /// Null when the input store has never held these goods.
    const ResourceInfoData* GetStoreCostData(GoodIDs goodID) const;
    int GetCostStoreRemainCount(GoodIDs goodID) const;
    void RefreshCostData(GoodIDs goodID, int count);

    BuildingType type = BuildingType::Null;
    int index = 0;    // among the buildings of its kind
    int level = 0;    // 0 until it is built
    int levelMax = 0; // 0 until its kind is unlocked
    int outPutStoreRemainCount = 0;
    std::vector<ResourceInfoData> costStoreRemainData;
    // What is still owed; empty unless a delivery is under way.
    std::vector<ResourceInfoData> createAreaData;
    std::vector<ResourceInfoData> levelUpAreaData;

    Event<> onLevelMaxChanged;
};

} // namespace kelp

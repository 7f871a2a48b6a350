#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "core/goods/BuildingType.h"

namespace kelp {

/// What a building of one level adds to the offline income.
struct OfflineBuildingLevelAddData {
    KELP_FIELDS(level, addValue)

    int level = 0;
    int addValue = 0;
};

/// The share of one kind of building in the offline income.
struct OfflineRewardData {
    KELP_FIELDS(intID, offlineBuildingLevelAddDatas)

    int ID() const { return static_cast<int>(intID); }

    BuildingType intID = BuildingType::Null;
    std::vector<OfflineBuildingLevelAddData> offlineBuildingLevelAddDatas;
};

/// The figures of the offline income.
class OfflineRewardConfig : public ScriptableConfigGroup<OfflineRewardData, OfflineRewardConfig> {
public:
    KELP_FIELDS(offlineMinuteMin, offlineMinuteMax, offlineRewardPer)

    /// Null when there is no such row or entry.
    const OfflineBuildingLevelAddData* GetAddData(BuildingType buildingType, int level) const;
    /// 0 without an entry.
    int GetOfflineBuildingLevelAdd(BuildingType buildingType, int level) const;

    int offlineMinuteMin = 0;   // only a longer absence is paid
    int offlineMinuteMax = 0;   // a longer one is paid as this
    float offlineRewardPer = 0; // coins a minute, for each unit of the robots and each of the buildings
};

} // namespace kelp

#pragma once

#include "core/app/KelpSystem.h"
#include "core/config/ScriptableConfigGroup.h"
#include "core/goods/BuildingType.h"

namespace kelp {

/// The power of one building at one level.
struct PowerLevelAddData {
    KELP_FIELDS(Level, AddValue)

    int Level = 0;
    float AddValue = 0; // seconds taken off the Crystal Well's interval
};

/// The power of one kind of building.
struct PowerAddData {
    KELP_FIELDS(IntID, PowerLevelAddDatas)

    int ID() const { return static_cast<int>(IntID); }

    BuildingType IntID = BuildingType::Null;
    std::vector<PowerLevelAddData> PowerLevelAddDatas;
};

/// What solar panels and power plants give.
class PowerAddConfig : public ScriptableConfigGroup<PowerAddData, PowerAddConfig> {
public:
    /// 0 when there is no such entry.
    float GetPowerAdd(BuildingType id, int level) const;
};

/// Sums the power of what is built, in seconds taken off the Crystal Well's interval.
class PowerSystem : public KelpSystem {
public:
    void Init() override {}

    float GetBuildingPowerAdd(BuildingType buildingType) const;
    float GetBuildingPowerAddSum() const {
        return GetBuildingPowerAdd(BuildingType::TYNBan) + GetBuildingPowerAdd(BuildingType::JBFYD);
    }
};

} // namespace kelp

/*
 * Looks up the power of a kind of building at one level in a config table, and adds it up over
 * that kind's showable records.
 */
#include "home/research/PowerSystem.h"

#include "home/records/BuildingSystem.h"
#include "home/records/LevelEntries.h"

namespace kelp {

KELP_TABLE(PowerAddConfig);

float PowerAddConfig::GetPowerAdd(BuildingType id, int level) const {
    const auto* entry = FindLevelEntry(GetConfigByID(static_cast<int>(id)), &PowerAddData::PowerLevelAddDatas, level);
    return entry ? entry->AddValue : 0;
}

float PowerSystem::GetBuildingPowerAdd(BuildingType buildingType) const {
    float sum = 0;
    // Two shown records worth 1.5 and 2 give 3.5.
    for (const auto& record : GetSystem<BuildingSystem>().GetBuildingDatas(buildingType))
        if (record->CanShow()) sum += PowerAddConfig::Instance().GetPowerAdd(buildingType, record->level);
    return sum;
}

} // namespace kelp

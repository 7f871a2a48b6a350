/*
 * Derives which areas are open from one saved number, MapAreaNextUnlockID: smaller IDs are open,
 * and that ID alone may show its burrow.
 */
#include "home/areas/MapAreaSystem.h"

#include "home/areas/MapAreaConfig.h"

namespace kelp {

KELP_TABLE(MapAreaConfig);

bool MapAreaSystem::CanShowArea(int areaID) const {
    const MapAreaData* area = MapAreaConfig::Instance().GetConfigByID(areaID);
    // Past the last area there is no row, so the pointer is tested before IsMet.
    return areaID == Model->MapAreaNextUnlockID.Value() && area && area->MapAreaUnlockCondition.IsMet();
}

void MapAreaSystem::UnlockNewArea() {
    Model->MapAreaNextUnlockID.Add(1);
    Model->ShowAreaGuideLine.SetValue(false);
    // Raised last, since listeners read the new ID.
    OnAreaChange.Raise();
}

std::vector<BuildingType> MapAreaSystem::GetUnlockAreaBuildingIDs() const {
    std::vector<BuildingType> kinds;
    for (const MapAreaData& area : MapAreaConfig::Instance().All()) {
        // Stopping here relies on ascending IDs: with next ID 2, area 1 is collected and area 2
        // ends the loop.
        if (!CheckAreaUnlocked(area.IntID)) break;
        kinds.insert(kinds.end(), area.UnlockBuildingIDs.begin(), area.UnlockBuildingIDs.end());
    }
    return kinds;
}

bool MapAreaSystem::HasBuildingUnlock(BuildingType buildingID) const {
    return std::ranges::count(GetUnlockAreaBuildingIDs(), buildingID) > 0;
}

} // namespace kelp

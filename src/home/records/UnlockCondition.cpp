/*
 * Tests the condition against the building's record; without one it fails, even for Level 0.
 */
#include "home/records/UnlockCondition.h"

#include "home/records/BuildingSystem.h"

namespace kelp {

bool UnlockCondition::IsMet() const {
    const BuildingData* building = GetSystem<BuildingSystem>().GetBuildingData(BuildingID, 0);
    return building && building->level >= Level;
}

} // namespace kelp

#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "home/records/UnlockCondition.h"

namespace kelp {

KELP_ENUM(MapAreaDefaultState, Lock, Unlock);

/// One area of the home map.
struct MapAreaData {
    KELP_FIELDS(IntID, UnlockBuildingIDs, MapAreaDefaultState, MapAreaUnlockCondition, Remark)

    int ID() const { return IntID; }

    int IntID = 0;
    std::vector<BuildingType> UnlockBuildingIDs; // can be built once it is open
    kelp::MapAreaDefaultState MapAreaDefaultState = kelp::MapAreaDefaultState::Lock;
    UnlockCondition MapAreaUnlockCondition; // reveals its burrow
    std::string Remark;                     // for designers
};

/// The areas, in ascending order.
class MapAreaConfig : public ScriptableConfigGroup<MapAreaData, MapAreaConfig> {};

} // namespace kelp

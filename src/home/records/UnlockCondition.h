#pragma once

#include "core/goods/BuildingType.h"
#include "engine/base/Fields.h"

namespace kelp {

/// A level of the first building of a kind.
struct UnlockCondition {
    KELP_FIELDS(BuildingID, Level)

    /// That building has a record and has reached the level.
    bool IsMet() const;

    BuildingType BuildingID = BuildingType::Null;
    int Level = 0;
};

KELP_ENUM(UnlockType, Level = 1, Count = 2);

/// What a research step grants.
struct UnlockContent {
    KELP_FIELDS(ItemID, Type, Value)

    int ItemID = 0; // a row of BuildToolConfig, or a BuildingType number
    UnlockType Type = UnlockType::Level;
    int Value = 0;
};

} // namespace kelp

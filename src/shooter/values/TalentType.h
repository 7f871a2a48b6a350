#pragma once

#include "engine/base/Enum.h"

namespace kelp {

/// Whose values a talent raises: the mecha's own or one add-on weapon's.
KELP_ENUM(TalentType, Mecha, Aircraft, Satellite, OrientFire, Traneit, ForceField, WaterGen);

} // namespace kelp

#pragma once

#include "engine/base/Enum.h"

namespace kelp {

/// Which weapon a hit is credited to in the statistics.
KELP_ENUM(AttType, Invalid, PlayerWeapon, AircraftA, AircraftB, Satellite, Orient, Traneit, WaterBullet, Buring,
          ForceField);

/// One hit: who deals it and how hard.
struct AttConfig {
    static constexpr int Nobody = -1;

    int id = Nobody;       // the attacking entity's template id
    int bulletId = Nobody; // the kind of bullet that carries it
    AttType attType = AttType::Invalid;
    int basicHurt = 0;
    int burnHurt = 0; // each tick of the burn that it starts
    int frozenHurt = 0;
    int beatBack = 0;
};

} // namespace kelp

#pragma once

#include <vector>

#include "engine/physics/Outline.h"

namespace kelp {

/// Finds ways over flat ground for a vehicle that is longer than it is wide, and faces the way it goes.
class GroundMap {
public:
    /// Ways keep `clearance` from `walls`, and go round `detours` where that is not much longer. A way ends `reach`
    /// from any wall, the distance from the vehicle's middle to its nose; it is at least `clearance`.
    GroundMap(std::vector<Outline> walls, std::vector<Outline> detours, float clearance, float reach);

    /// Points a small step apart that end at `place`, or just short of it if it lies against a wall; none if it cannot
    /// be reached.
    std::vector<Vec2> FindWay(Vec2 from, Vec2 place) const;

private:
    Vec2 StandingPlaceNear(Vec2 place) const;
    /// What a unit of distance costs at a point; infinite in a wall.
    float CostAt(Vec2 point, Vec2 from) const;
    static bool Touches(const std::vector<Outline>& shapes, Vec2 point, float radius);

    std::vector<Outline> walls;
    std::vector<Outline> detours;
    float clearance;
    float reach;
};

} // namespace kelp

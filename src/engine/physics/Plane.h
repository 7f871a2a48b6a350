#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace kelp {

/// Where a body or collider lives: upright before the viewer, or flat on the ground. The third axis is left alone.
KELP_ENUM(PhysicsPlane, XY, XZ);

inline Vec2 Flatten(Vec3 point, PhysicsPlane plane) {
    return {point.x, plane == PhysicsPlane::XY ? point.y : point.z};
}

/// The point of the plane, with the third coordinate taken from `rest`.
inline Vec3 Unflatten(Vec2 point, PhysicsPlane plane, Vec3 rest = Vec3(0)) {
    return plane == PhysicsPlane::XY ? Vec3(point, rest.z) : Vec3(point.x, rest.y, point.y);
}

} // namespace kelp

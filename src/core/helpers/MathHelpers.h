#pragma once

#include "engine/base/Math.h"

namespace kelp {

/// Mappings between ranges, and the bend of an arc.
struct MathHelpers {
    /// From one range onto another, clamped to it.
    static float map(float value, float leftMin, float leftMax, float rightMin, float rightMax) {
        const float clamped = value < leftMin ? leftMin : std::min(value, leftMax);
        return rightMin + (clamped - leftMin) * (rightMax - rightMin) / (leftMax - leftMin);
    }
    /// Not clamped.
    static float map01(float value, float min, float max) { return (value - min) / (max - min); }
    /// The midpoint, moved by `delta` to the left of the way from `begin` to `end` in the x-y plane.
    static Vec3 GetMiddlePoint(Vec3 begin, Vec3 end, float delta) {
        return (begin + end) / 2.0f + Normalized(Vec3(begin.y - end.y, end.x - begin.x, 0)) * delta;
    }
};

/// A colour with another opacity.
struct ColorExtend {
    static Color Alpha0(Color origin) { return origin.WithAlpha(0); }
    static Color SetAlpha(Color origin, float alpha) { return origin.WithAlpha(alpha); }
};

} // namespace kelp

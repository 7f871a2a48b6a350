#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace kelp {

/// A flat shape: a disc around one point, a convex polygon, or a chain of line segments.
struct Outline {
    enum class Kind { Disc, Polygon, Chain };
    /// Nearer than this counts as overlapping. Units.
    static constexpr float Touching = 1e-5f;

    /// Call after changing the points or the radius.
    void UpdateBounds();
    bool Overlaps(const Outline& other) const;
    /// How far the point lies from the shape: 0 on it or inside it.
    float DistanceTo(Vec2 point) const;
    /// The same but for rounding.
    bool IsCloseTo(const Outline& other) const;

    Kind kind = Kind::Disc;
    std::vector<Vec2> points;
    float radius = 0;
    Vec2 min{0}, max{0}; // the corners of the box around it
};

} // namespace kelp

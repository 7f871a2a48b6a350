/*
 * Measures flat shapes against each other by cutting them into convex pieces: a chain into its
 * segments, anything else into one. Box2D gives the gap between two pieces without their radii,
 * and the callers then count the radii in.
 */
#include "engine/physics/Outline.h"

#include <box2d/b2_distance.h>

#include <array>
#include <span>

namespace kelp {
namespace {

constexpr float Tolerance = 1e-3f; // units

using Convex = std::span<const Vec2>;

// A chain of four points has three pieces; one of a single point has none, so it overlaps nothing.
std::size_t CountPieces(const Outline& outline) {
    if (outline.points.empty()) return 0;
    return outline.kind == Outline::Kind::Chain ? outline.points.size() - 1 : 1;
}

Convex Piece(const Outline& outline, std::size_t index) {
    return outline.kind == Outline::Kind::Chain ? Convex(outline.points).subspan(index, 2) : Convex(outline.points);
}

/// Whether all of `a` lies more than `reach` to the right of `b`, or above it: far cheaper than the gap.
bool IsBeyond(Convex a, Convex b, float reach) {
    // Looks at two sides only, so callers ask twice with the shapes swapped.
    Vec2 least = a.front(), most = b.front();
    for (const Vec2& point : a) least = glm::min(least, point);
    for (const Vec2& point : b) most = glm::max(most, point);
    return least.x - most.x > reach || least.y - most.y > reach;
}

/// 0 where they overlap.
float Gap(Convex a, Convex b) {
    using Corners = std::array<b2Vec2, b2_maxPolygonVertices>;
    const auto describe = [](Convex points, Corners& corners, b2DistanceProxy& proxy) {
        std::ranges::transform(points, corners.begin(), [](Vec2 point) { return b2Vec2(point.x, point.y); });
        proxy.Set(corners.data(), static_cast<int>(points.size()), 0);
    };
    // The proxies keep pointers to these corners, so they must live until b2Distance is done. Each
    // holds b2_maxPolygonVertices at most.
    Corners cornersA, cornersB;
    b2DistanceInput input;
    describe(a, cornersA, input.proxyA);
    describe(b, cornersB, input.proxyB);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    // A zeroed cache makes Box2D start its search afresh.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

} // namespace

void Outline::UpdateBounds() {
    min = max = points.empty() ? Vec2(0) : points.front();
    for (std::size_t i = 1; i < points.size(); ++i) {
        min = glm::min(min, points[i]);
        max = glm::max(max, points[i]);
    }
    // The points alone give the box of the bare shape; the radius widens it on all sides.
    min -= radius;
    max += radius;
}

bool Outline::Overlaps(const Outline& other) const {
    const float reach = radius + other.radius + Touching;
    // Two discs need no search: comparing squares spares even the root.
    if (kind == Kind::Disc && other.kind == Kind::Disc) {
        const Vec2 apart = points.front() - other.points.front();
        return apart.x * apart.x + apart.y * apart.y < reach * reach;
    }
    for (std::size_t i = 0; i < CountPieces(*this); ++i)
        for (std::size_t j = 0; j < CountPieces(other); ++j) {
            const Convex a = Piece(*this, i), b = Piece(other, j);
            if (!IsBeyond(a, b, reach) && !IsBeyond(b, a, reach) && Gap(a, b) < reach) return true;
        }
    return false;
}

float Outline::DistanceTo(Vec2 point) const {
    // Stays infinite for a shape without pieces.
    float least = INFINITY;
    for (std::size_t i = 0; i < CountPieces(*this); ++i)
        least = std::min(least, Gap(Piece(*this, i), Convex(&point, 1)));
    // Inside a disc the difference is negative: 0.3 from the centre of one with radius 0.5 gives
    // -0.2, hence 0.
    return std::max(0.0f, least - radius);
}

bool Outline::IsCloseTo(const Outline& other) const {
    // Points are compared in order, so the same polygon begun at another corner counts as
    // different.
    return kind == other.kind && std::abs(radius - other.radius) < Tolerance &&
           std::ranges::equal(points, other.points, [](Vec2 a, Vec2 b) { return Distance(a, b) < Tolerance; });
}

} // namespace kelp

#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/base/Math.h"
#include "engine/render/pictures/Picture.h"

namespace kelp {

/// Where a picture can show anything once it is drawn with smooth filtering: a convex octagon round all of its
/// visible pixels, less an octagonal hole where there are none, such as the middle of a ring. Points run from 0, 0
/// at the bottom left to 1, 1 at the top right, anticlockwise. Drawing only the triangles between the two gives the
/// same pixels as drawing the whole rectangle, since what is left out would blend in nothing.
struct PictureOutline {
    std::array<Vec2, 8> outer, inner;
    bool holed = false;

    /// What to draw instead of the rectangle.
    struct Shape {
        std::span<const Vec2> corners;
        std::span<const uint32_t> triangles;
    };

    /// The corners: outer, then inner if it is holed.
    std::span<const Vec2> Corners() const { return {outer.data(), holed ? 16u : 8u}; }
    std::span<const uint32_t> Triangles() const;
    /// Of the rectangle.
    float ShareShown() const;
    /// The cheapest way to draw the picture when its rectangle covers `shownPixels` of the screen: the outline, the
    /// outline without its hole, or nothing for the rectangle itself. A software driver pays for each triangle's
    /// edges as well as for its pixels, so a small sprite is drawn faster as a rectangle.
    std::optional<Shape> CheapestAt(float shownPixels) const;
};

/// Nothing if the outline would spare too little of the rectangle to be worth its triangles.
std::optional<PictureOutline> OutlineOf(const Picture& picture);

} // namespace kelp

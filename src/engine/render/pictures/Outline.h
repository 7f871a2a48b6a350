#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/base/Math.h"
#include "engine/render/pictures/Picture.h"

namespace kelp {

/// A convex polygon of `Sides` sides round all of a picture's visible pixels, once it is drawn with smooth filtering,
/// less a regular polygon of as many sides where there are none, such as the middle of a ring. Points run from 0, 0
/// at the bottom left to 1, 1 at the top right, anticlockwise.
template <size_t Sides>
struct OutlinePolygons {
    std::array<Vec2, 2 * Sides> corners; // the outer polygon's, then the inner one's
    bool holed = false;
    // Of the rectangle: inside the outer polygon, and what is left of that when the hole is cut out.
    float outerShare = 1, shownShare = 1;

    std::span<const Vec2, Sides> Outer() const { return std::span(corners).template first<Sides>(); }
    std::span<const Vec2, Sides> Inner() const { return std::span(corners).template last<Sides>(); }
};

/// Where a picture can show anything: its outline as octagons, and for large rings and glows as polygons of sixteen
/// sides, which hug a circle closer for more triangles. Drawing only the triangles between the outer polygon and the
/// inner one gives the same pixels as drawing the whole rectangle, since what is left out would blend in nothing.
struct PictureOutline {
    OutlinePolygons<8> octagons;
    OutlinePolygons<16> sixteens;

    /// What to draw instead of the rectangle.
    struct Shape {
        std::span<const Vec2> corners;
        std::span<const uint32_t> triangles;
    };

    /// Of the rectangle, by the octagons.
    float ShareShown() const;
    /// The cheapest way to draw the picture when its rectangle covers `shownPixels` of the screen: one of the
    /// outlines, with or without its hole, or nothing for the rectangle itself. A software driver pays for each
    /// triangle's edges as well as for its pixels, so a small sprite is drawn faster as a rectangle.
    std::optional<Shape> CheapestAt(float shownPixels) const;
};

/// Nothing if the outline would spare too little of the rectangle to be worth its triangles.
std::optional<PictureOutline> OutlineOf(const Picture& picture);

} // namespace kelp

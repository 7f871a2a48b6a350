/*
 * Checks the polygons that OutlineOf() puts around the visible part of a picture, and around a
 * clear middle, so that fewer empty pixels need drawing. Pictures are made in memory, from exact
 * rings and single pixels to scattered blobs, and the polygons are compared with each visible
 * pixel and its surroundings. Two things are held against each other: the outline must leave out
 * enough to be worth having, but must not cut off anything that filtering could show. The outline
 * offers eight-sided and sixteen-sided forms, and CheapestAt() picks between them and the plain
 * rectangle by the size shown.
 */
#include "engine/render/pictures/Outline.h"

#include <gtest/gtest.h>

#include <random>

namespace kelp {
namespace {

constexpr Picture::Pixel Ink{40, 80, 120, 255};

/// Whether `point` lies inside the anticlockwise convex ring, at least `margin` from its sides (less than that
/// outside them if it is negative).
bool Inside(std::span<const Vec2> ring, Vec2 point, float margin) {
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
        // Corners may coincide. Such a side has no direction, and its zero length would spoil the
        // division below.
        if (glm::distance(a, b) < 1e-6f) continue;
        // The cross product over the side's length is the signed distance of `point` from the
        // side, positive on the left, which is inside for an anticlockwise ring.
        if (((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x)) / glm::distance(a, b) < margin)
            return false;
    }
    return true;
}

/// Smooth filtering carries a pixel up to a pixel beyond its own edges. Every such place must lie in each outer
/// polygon, and none strictly inside its hole.
template <size_t Sides>
void ExpectEveryReachCovered(const Picture& picture, const OutlinePolygons<Sides>& polygons) {
    // Returns void because the ASSERT macros leave the function with a plain return.
    const Vec2 size(picture.width, picture.height);
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            // Alpha is not looked at alone: a pixel is passed over only if it equals an empty one,
            // so even an alpha of 1 must be covered.
            if (picture.At(column, row) == Picture::Pixel{}) continue;
            // Rows count from the top but the polygons have y upwards, so the last row has its
            // middle at 0.5.
            const Vec2 middle(float(column) + 0.5f, float(picture.height - row) - 0.5f);
            constexpr int Steps = 6;
            for (int i = 0; i <= Steps; ++i) {
                for (int j = 0; j <= Steps; ++j) {
                    // Seven places on each axis, from -1.5 to 1.5 in halves: half a pixel to the
                    // pixel's own edge and one more beyond it. The clamp below keeps them within
                    // the picture, and dividing by its size gives the 0..1 range of the polygons.
                    const Vec2 offset = Vec2(i, j) / float(Steps) * 3.0f - 1.5f;
                    const Vec2 reached = glm::clamp(middle + offset, Vec2(0), size) / size;
                    ASSERT_TRUE(Inside(polygons.Outer(), reached, -1e-5f)) << Sides << ": " << column << " " << row;
                    if (polygons.holed) {
                        // The small margin lets a reached place lie exactly on a side of the hole.
                        ASSERT_FALSE(Inside(polygons.Inner(), reached, 1e-5f)) << Sides << ": " << column << " " << row;
                    }
                }
            }
        }
    }
}

// Either form may be the one drawn, depending on the size shown, so both have to cover the
// picture.
void ExpectEveryReachCovered(const Picture& picture, const PictureOutline& outline) {
    ExpectEveryReachCovered(picture, outline.octagons);
    ExpectEveryReachCovered(picture, outline.sixteens);
}

Picture Ring(int side, float outer, float inner) {
    Picture picture(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Measured from the middle of each pixel to the middle of the picture. An `inner` of 0
            // makes a full disc.
            const float distance = glm::length(Vec2(x, y) + 0.5f - float(side) / 2);
            if (distance <= outer && distance >= inner) picture.At(x, y) = Ink;
        }
    }
    return picture;
}

TEST(OutlineTest, LeavesOutTheClearCornersAndMiddleOfASprite) {
    struct Case {
        const char* what;
        Picture picture;
        bool outlined, holed;
        float mostShown;
    };
    Picture corner(40, 40);
    // With its surroundings this pixel reaches over 3 by 3 pixels, 9 of 1600 or about 0.6 per
    // cent, which is why its row below allows only 0.01.
    corner.At(2, 37) = Ink; // near the bottom left
    // An alpha of 1 is almost invisible but still counts, so there is nothing clear to leave out.
    Picture faint(40, 40, {0, 0, 0, 1});
    const Case cases[] = {
        {"a full square", Picture(40, 40, Ink), false, false, 1},
        {"a square that is faint everywhere", faint, false, false, 1},
        {"an empty square", Picture(40, 40), false, false, 1},
        {"a tiny ring", Ring(6, 3, 2), false, false, 1},
        {"a disc", Ring(64, 30, 0), true, false, 0.85f},
        {"a thin ring", Ring(200, 98, 90), true, true, 0.3f},
        {"one pixel in a corner", corner, true, false, 0.01f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const std::optional<PictureOutline> outline = OutlineOf(each.picture);
        ASSERT_EQ(outline.has_value(), each.outlined);
        // Where no outline is expected, `holed` and `mostShown` in the row go unused.
        if (!outline) continue;
        EXPECT_EQ(outline->octagons.holed, each.holed);
        EXPECT_EQ(outline->sixteens.holed, each.holed);
        EXPECT_LE(outline->ShareShown(), each.mostShown);
        ExpectEveryReachCovered(each.picture, *outline);
    }
}

TEST(OutlineTest, ALargeRingIsDrawnInSixteenSidesAndASmallSpriteInFewerTriangles) {
    struct Case {
        const char* what;
        Picture picture;
        float shownPixels;
        // `triangles` counts corner indices, three to a triangle. A sixteen-sided ring is 16
        // four-cornered pieces, so 32 triangles and 96 indices; a sixteen-sided disc needs 14
        // triangles, so 42.
        size_t corners, triangles; // of the cheapest shape; 0 for the rectangle
    };
    const float ringArea = 400 * 400;
    const Case cases[] = {
        {"a thin ring on most of the screen", Ring(400, 196, 186), 540 * 540, 32, 96},
        {"the same ring, small", Ring(400, 196, 186), 60 * 60, 16, 48},
        {"the same ring, tiny", Ring(400, 196, 186), 10 * 10, 0, 0},
        {"a disc, large", Ring(64, 30, 0), ringArea, 16, 42},
        {"a disc, middling", Ring(64, 30, 0), 64 * 64, 8, 18},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const std::optional<PictureOutline> outline = OutlineOf(each.picture);
        ASSERT_TRUE(outline.has_value());
        // The argument is the area in pixels that the whole picture takes on the screen. No shape
        // in return means that the plain rectangle is cheapest.
        const std::optional<PictureOutline::Shape> shape = outline->CheapestAt(each.shownPixels);
        EXPECT_EQ(shape ? shape->corners.size() : 0u, each.corners);
        EXPECT_EQ(shape ? shape->triangles.size() : 0u, each.triangles);
    }
}

TEST(OutlineTest, NoVisiblePixelOfAScatteredPictureIsCutOff) {
    // A fixed seed gives the same pictures on each run with the same standard library, so a
    // failing round, named by the trace, can be repeated.
    std::mt19937 random(7);
    const auto between = [&](float least, float most) {
        return std::uniform_real_distribution<float>(least, most)(random);
    };
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const int width = int(between(8, 90)), height = int(between(8, 90));
        Picture picture(width, height);
        // A few blobs, so that some pictures have clear corners and some a clear middle.
        for (int blob = int(between(1, 5)); blob > 0; --blob) {
            const Vec2 centre(between(0, float(width)), between(0, float(height)));
            const float radius = between(1, 12);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if (glm::length(Vec2(x, y) - centre) < radius) picture.At(x, y) = Ink;
        }
        // A picture without an outline is drawn whole, so there is nothing that could be cut off.
        if (const std::optional<PictureOutline> outline = OutlineOf(picture))
            ExpectEveryReachCovered(picture, *outline);
    }
}

} // namespace
} // namespace kelp

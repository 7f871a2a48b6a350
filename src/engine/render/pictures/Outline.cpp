#include "engine/render/pictures/Outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelp {
namespace {

constexpr float MostShareShown = 0.85f; // a rectangle is two triangles, an outline 6 or 16
constexpr int LeastSide = 8;            // pixels; smaller pictures cost next to nothing
constexpr float FilterReach = 1;        // pixels: smooth filtering mixes in the neighbours of a pixel's centre
constexpr float LeastHole = 4;          // pixels, from the centre to the hole's sides
// What a software driver spends on a triangle, in pixels of blended sprite: it shades again each 4x4 block that an
// edge crosses.
constexpr float PixelsPerTriangle = 64;
// How far, in the octagon's measure, filtering carries a pixel from its middle.
constexpr float PixelReach = (FilterReach + 0.5f) * std::numbers::sqrt2_v<float>;

/// The outward normals of the octagon's sides, anticlockwise from +x, not normalised.
constexpr std::array<Vec2, 8> Sides{Vec2(1, 0),  Vec2(1, 1),   Vec2(0, 1),  Vec2(-1, 1),
                                    Vec2(-1, 0), Vec2(-1, -1), Vec2(0, -1), Vec2(1, -1)};

constexpr uint32_t FanTriangles[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};
constexpr auto RingTriangles = [] {
    std::array<uint32_t, 48> triangles{};
    for (uint32_t side = 0; side < 8; ++side) {
        const uint32_t next = (side + 1) % 8;
        const std::array<uint32_t, 6> two{side, next, 8 + next, side, 8 + next, 8 + side};
        std::ranges::copy(two, triangles.begin() + side * 6);
    }
    return triangles;
}();

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Where the lines n·p = reach of two sides meet.
Vec2 Corner(Vec2 n1, float reach1, Vec2 n2, float reach2) {
    const float determinant = Cross(n1, n2);
    return Vec2(reach1 * n2.y - reach2 * n1.y, n1.x * reach2 - n2.x * reach1) / determinant;
}

float Area(std::span<const Vec2> ring) {
    float twice = 0;
    for (size_t i = 0; i < ring.size(); ++i) twice += Cross(ring[i], ring[(i + 1) % ring.size()]);
    return twice / 2;
}

/// The octagonal distance from the centre: how far out the sides of a regular octagon through the point lie.
float OctagonalDistance(Vec2 offset) {
    float most = 0;
    for (const Vec2& side : Sides) most = std::max(most, glm::dot(offset, glm::normalize(side)));
    return most;
}

bool IsVisible(const Picture::Pixel& pixel) {
    return pixel != Picture::Pixel{};
}

/// A regular octagon round `centre` whose sides lie `apothem` from it, with its corners between the sides' normals.
std::array<Vec2, 8> RegularOctagon(Vec2 centre, float apothem) {
    std::array<Vec2, 8> corners;
    const float radius = apothem / std::cos(Pi / 8);
    for (size_t i = 0; i < 8; ++i) {
        const float angle = Pi / 8 + Pi / 4 * float(i);
        corners[i] = centre + radius * Vec2(std::cos(angle), std::sin(angle));
    }
    return corners;
}

/// The pixels of a row that decide the outline: its outermost visible ones, and the visible ones nearest the middle
/// from either side. Nothing if the row is clear.
std::optional<std::array<int, 4>> DecidingColumns(const Picture& picture, int row) {
    const auto visible = [&](int column) { return IsVisible(picture.At(column, row)); };
    int first = 0, last = picture.width - 1;
    while (first <= last && !visible(first)) ++first;
    if (first > last) return std::nullopt;
    while (!visible(last)) --last;
    // Towards either side the distance from the middle only grows, so the nearest visible pixel is the first met.
    const int middle = (picture.width - 1) / 2;
    int left = std::clamp(middle, first, last), right = left;
    while (left > first && !visible(left)) --left;
    while (right < last && !visible(right)) ++right;
    return std::array{first, last, left, right};
}

} // namespace

std::span<const uint32_t> PictureOutline::Triangles() const {
    if (holed) return RingTriangles;
    return FanTriangles;
}

float PictureOutline::ShareShown() const {
    return Area(outer) - (holed ? Area(inner) : 0);
}

std::optional<PictureOutline::Shape> PictureOutline::CheapestAt(float shownPixels) const {
    const auto cost = [shownPixels](float share, std::span<const uint32_t> triangles) {
        return share * shownPixels + float(triangles.size() / 3) * PixelsPerTriangle;
    };
    const float whole = shownPixels + 2 * PixelsPerTriangle; // the rectangle, in two triangles
    const float filled = cost(Area(outer), FanTriangles);
    if (holed && cost(ShareShown(), RingTriangles) < std::min(whole, filled)) return Shape{Corners(), RingTriangles};
    if (filled < whole) return Shape{std::span(outer), FanTriangles};
    return std::nullopt;
}

std::optional<PictureOutline> OutlineOf(const Picture& picture) {
    if (std::min(picture.width, picture.height) < LeastSide) return std::nullopt;
    const Vec2 size(picture.width, picture.height);
    // In pixels from the bottom left. A pixel reaches as far as filtering can carry it, within the picture.
    std::array<float, 8> reach;
    reach.fill(-INFINITY);
    float holeApothem = INFINITY;
    bool any = false;
    for (int row = 0; row < picture.height; ++row) {
        const std::optional<std::array<int, 4>> columns = DecidingColumns(picture, row);
        if (!columns) continue;
        any = true;
        for (const int column : *columns) {
            const Vec2 middle(float(column) + 0.5f, float(picture.height - row) - 0.5f);
            const Vec2 low = glm::max(middle - FilterReach - 0.5f, Vec2(0)),
                       high = glm::min(middle + FilterReach + 0.5f, size);
            for (size_t side = 0; side < 8; ++side) {
                const Vec2 far(Sides[side].x < 0 ? low.x : high.x, Sides[side].y < 0 ? low.y : high.y);
                reach[side] = std::max(reach[side], glm::dot(Sides[side], far));
            }
            holeApothem = std::min(holeApothem, OctagonalDistance(middle - size / 2.0f) - PixelReach);
        }
    }
    if (!any) return std::nullopt;

    PictureOutline outline;
    for (size_t side = 0; side < 8; ++side) {
        const size_t next = (side + 1) % 8;
        outline.outer[side] = Corner(Sides[side], reach[side], Sides[next], reach[next]);
    }
    if (holeApothem >= LeastHole) {
        outline.inner = RegularOctagon(size / 2.0f, holeApothem);
        outline.holed = std::ranges::all_of(outline.inner, [&](Vec2 corner) {
            for (size_t side = 0; side < 8; ++side) {
                if (glm::dot(Sides[side], corner) > reach[side]) return false;
            }
            return true;
        });
    }
    for (Vec2& corner : outline.outer) corner /= size;
    for (Vec2& corner : outline.inner) corner /= size;
    if (outline.ShareShown() > MostShareShown) return std::nullopt;
    return outline;
}

} // namespace kelp

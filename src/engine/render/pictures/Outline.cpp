#include "engine/render/pictures/Outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelp {
namespace {

constexpr float MostShareShown = 0.85f; // of the octagons; a rectangle is two triangles, an outline 6 or more
constexpr int LeastSide = 8;            // pixels; smaller pictures cost next to nothing
constexpr float FilterReach = 1;        // pixels: smooth filtering mixes in the neighbours of a pixel's centre
constexpr float LeastHole = 4;          // pixels, from the centre to the hole's sides
// What a software driver spends on a triangle, in pixels of blended sprite: it shades again each 4x4 block that an
// edge crosses.
constexpr float PixelsPerTriangle = 64;
// How far, in the octagon's measure, filtering carries a pixel from its middle.
constexpr float PixelReach = (FilterReach + 0.5f) * std::numbers::sqrt2_v<float>;

/// The outward normals of a polygon's sides, anticlockwise from +x. The octagon's are not normalised.
template <size_t Sides>
std::array<Vec2, Sides> Normals() {
    if constexpr (Sides == 8) {
        return {Vec2(1, 0), Vec2(1, 1), Vec2(0, 1), Vec2(-1, 1), Vec2(-1, 0), Vec2(-1, -1), Vec2(0, -1), Vec2(1, -1)};
    } else {
        std::array<Vec2, Sides> normals;
        for (size_t i = 0; i < Sides; ++i) {
            const float angle = 2 * Pi / float(Sides) * float(i);
            normals[i] = Vec2(std::cos(angle), std::sin(angle));
        }
        return normals;
    }
}

template <size_t Sides>
const std::array<Vec2, Sides> SideNormals = Normals<Sides>();

/// The triangles of a polygon's fan, and of the band between its outer and inner polygons.
template <size_t Sides>
constexpr auto FanTriangles = [] {
    std::array<uint32_t, 3 * (Sides - 2)> triangles{};
    for (uint32_t i = 0; i + 2 < Sides; ++i) std::ranges::copy(std::array{0u, i + 1, i + 2}, triangles.begin() + 3 * i);
    return triangles;
}();
template <size_t Sides>
constexpr auto RingTriangles = [] {
    std::array<uint32_t, 6 * Sides> triangles{};
    for (uint32_t side = 0; side < Sides; ++side) {
        const uint32_t next = (side + 1) % Sides;
        const uint32_t n = Sides;
        const std::array<uint32_t, 6> two{side, next, n + next, side, n + next, n + side};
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

/// The polygonal distance from the centre: how far out the sides of a regular polygon through the point lie.
template <size_t Sides>
float PolygonalDistance(Vec2 offset) {
    float most = 0;
    for (const Vec2& side : SideNormals<Sides>) most = std::max(most, glm::dot(offset, glm::normalize(side)));
    return most;
}

bool IsVisible(const Picture::Pixel& pixel) {
    return pixel != Picture::Pixel{};
}

/// A regular polygon round `centre` whose sides lie `apothem` from it, with its corners between the sides' normals.
template <size_t Sides>
std::array<Vec2, Sides> RegularPolygon(Vec2 centre, float apothem) {
    std::array<Vec2, Sides> corners;
    const float radius = apothem / std::cos(Pi / float(Sides));
    for (size_t i = 0; i < Sides; ++i) {
        const float angle = Pi / float(Sides) + 2 * Pi / float(Sides) * float(i);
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

/// The outline as polygons of `Sides` sides, from what each of the deciding pixels of the rows reaches.
template <size_t Sides>
class PolygonFinder {
public:
    explicit PolygonFinder(Vec2 size) : size(size) { reach.fill(-INFINITY); }

    /// Takes in a visible pixel whose filtering reaches from `low` to `high`.
    void Add(Vec2 middle, Vec2 low, Vec2 high) {
        for (size_t side = 0; side < Sides; ++side) {
            const Vec2 normal = SideNormals<Sides>[side];
            const Vec2 far(normal.x < 0 ? low.x : high.x, normal.y < 0 ? low.y : high.y);
            reach[side] = std::max(reach[side], glm::dot(normal, far));
        }
        holeApothem = std::min(holeApothem, PolygonalDistance<Sides>(middle - size / 2.0f) - PixelReach);
    }

    OutlinePolygons<Sides> Polygons() const {
        OutlinePolygons<Sides> polygons;
        const std::span<Vec2> outer = std::span(polygons.corners).first(Sides);
        for (size_t side = 0; side < Sides; ++side) {
            const size_t next = (side + 1) % Sides;
            outer[side] = Corner(SideNormals<Sides>[side], reach[side], SideNormals<Sides>[next], reach[next]);
        }
        if (holeApothem >= LeastHole) {
            const std::array<Vec2, Sides> inner = RegularPolygon<Sides>(size / 2.0f, holeApothem);
            polygons.holed = std::ranges::all_of(inner, [&](Vec2 corner) {
                for (size_t side = 0; side < Sides; ++side) {
                    if (glm::dot(SideNormals<Sides>[side], corner) > reach[side]) return false;
                }
                return true;
            });
            if (polygons.holed) std::ranges::copy(inner, polygons.corners.begin() + Sides);
        }
        for (Vec2& corner : polygons.corners) corner /= size;
        polygons.outerShare = Area(polygons.Outer());
        polygons.shownShare = polygons.outerShare - (polygons.holed ? Area(polygons.Inner()) : 0);
        return polygons;
    }

private:
    Vec2 size;
    std::array<float, Sides> reach; // in pixels from the bottom left, along each side's normal
    float holeApothem = INFINITY;
};

} // namespace

float PictureOutline::ShareShown() const {
    return octagons.shownShare;
}

std::optional<PictureOutline::Shape> PictureOutline::CheapestAt(float shownPixels) const {
    std::optional<Shape> cheapest;
    float least = shownPixels + 2 * PixelsPerTriangle; // the rectangle, in two triangles
    const auto consider = [&](float share, std::span<const Vec2> corners, std::span<const uint32_t> triangles) {
        const float cost = share * shownPixels + float(triangles.size() / 3) * PixelsPerTriangle;
        if (cost < least) {
            least = cost;
            cheapest = Shape{corners, triangles};
        }
    };
    const auto considerBoth = [&](const auto& polygons) {
        constexpr size_t Sides = std::tuple_size_v<std::decay_t<decltype(polygons.corners)>> / 2;
        consider(polygons.outerShare, polygons.Outer(), FanTriangles<Sides>);
        if (polygons.holed) consider(polygons.shownShare, polygons.corners, RingTriangles<Sides>);
    };
    considerBoth(octagons);
    considerBoth(sixteens);
    return cheapest;
}

std::optional<PictureOutline> OutlineOf(const Picture& picture) {
    if (std::min(picture.width, picture.height) < LeastSide) return std::nullopt;
    const Vec2 size(picture.width, picture.height);
    PolygonFinder<8> octagons(size);
    PolygonFinder<16> sixteens(size);
    bool any = false;
    for (int row = 0; row < picture.height; ++row) {
        const std::optional<std::array<int, 4>> columns = DecidingColumns(picture, row);
        if (!columns) continue;
        any = true;
        for (const int column : *columns) {
            // In pixels from the bottom left. A pixel reaches as far as filtering can carry it, within the picture.
            const Vec2 middle(float(column) + 0.5f, float(picture.height - row) - 0.5f);
            const Vec2 low = glm::max(middle - FilterReach - 0.5f, Vec2(0)),
                       high = glm::min(middle + FilterReach + 0.5f, size);
            octagons.Add(middle, low, high);
            sixteens.Add(middle, low, high);
        }
    }
    if (!any) return std::nullopt;
    const PictureOutline outline{octagons.Polygons(), sixteens.Polygons()};
    if (outline.ShareShown() > MostShareShown) return std::nullopt;
    return outline;
}

} // namespace kelp

/*
 * Generates the primitives from two building blocks: flat faces given to Mesh::AddFace, and
 * profiles of points with normals that Spin turns about the y axis. Winding is left to the mesh,
 * so each face comes with a rough outward direction and each profile point with an outward normal.
 * Round shapes are made with a circular cross-section first and stretched to their size last.
 * RoundCorners prepares the points for Polygon and Ribbon, and Roughen works on any finished mesh.
 */
#include "engine/render/models/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelp::shapes {
namespace {

/// A point of an outline that is spun about the y axis: x is the radius.
struct ProfilePoint {
    Vec2 at;
    Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

Vec2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

Vec3 OnGround(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Spins `profile` into `sides` strips.
void Spin(Mesh& mesh, const Profile& profile, int sides, bool smooth, float from, float sweep) {
    const auto length = uint32_t(profile.size());
    const float step = sweep / float(sides);
    // `side` says where the column stands and `normalSide` where it faces. In flat shading both
    // columns of a strip face its middle, half a side on.
    auto addColumn = [&](float side, float normalSide) {
        const Vec2 out = OnCircle(from + step * side), facing = OnCircle(from + step * normalSide);
        for (const auto& [at, normal] : profile) {
            mesh.vertices.push_back({OnGround(out * at.x, at.y), OnGround(facing * normal.x, normal.y)});
        }
    };
    for (int side = 0; side < sides; ++side) {
        const auto left = float(side);
        // Smooth strips share the column between them, flat ones need their own pair: 12 sides
        // take 13 columns if smooth and 24 if flat.
        if (!smooth || side == 0) addColumn(left, smooth ? left : left + 0.5f);
        addColumn(left + 1, smooth ? left + 1 : left + 0.5f);
        // In both cases the last two columns bound this strip, so i and i + length are neighbours
        // at the same height.
        const uint32_t first = uint32_t(mesh.vertices.size()) - 2 * length;
        // Where the profile touches the axis, one of the two triangles has no area and AddTriangle
        // drops it.
        for (uint32_t i = first; i + 1 < first + length; ++i) {
            mesh.AddTriangle(i, i + 1, i + length);
            mesh.AddTriangle(i + 1, i + 1 + length, i + length);
        }
    }
}

/// A whole turn, begun so that a flat side faces the viewer.
void SpinAround(Mesh& mesh, const Profile& profile, int sides, bool smooth) {
    // For 4 sides this starts at -45 degrees, so the sides are centred on 0, 90, 180 and 270
    // degrees, the last of which is -z.
    Spin(mesh, profile, sides, smooth, -Pi / 2 + Pi / float(sides), 2 * Pi);
}

// Adds steps + 1 points, both ends included, after those already in the profile. The unit
// direction from the centre serves as the normal.
void AddArc(Profile& profile, Vec2 centre, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const Vec2 out = OnCircle(glm::mix(from, to, float(i) / float(steps)));
        profile.push_back({centre + out * radius, out});
    }
}

void AddDisc(Mesh& mesh, Vec3 centre, float radius, int sides, Vec3 outward) {
    std::vector<Vec3> corners;
    for (int i = 0; i < sides; ++i) {
        // These are the angles of SpinAround's columns, so the rim of a disc meets the wall
        // without a gap.
        const float angle = -Pi / 2 + Pi * float(2 * i + 1) / float(sides);
        corners.push_back(centre + OnGround(OnCircle(angle) * radius));
    }
    mesh.AddFace(corners, outward);
}

Mesh Stretched(const Mesh& mesh, Vec3 factors) {
    Mesh stretched;
    // Append also corrects the normals, which plain scaling of the positions would leave wrong.
    stretched.Append(mesh, glm::scale(Mat4(1), factors));
    return stretched;
}

Mesh Finished(Mesh mesh, Vec3 factors, bool smooth) {
    if (!smooth) mesh.Facet();
    return Stretched(mesh, factors);
}

int QuarterSteps(int sides) {
    // 12 sides give 3 steps; below 12 the limit of 2 holds, so that a quarter circle keeps a bend.
    return std::max(2, sides / 4);
}

// Expects an anticlockwise ring. The corner must not bend inward, and no other point may lie in
// the triangle it forms with its neighbours. A straight corner counts as an ear: AddFace drops its
// empty triangle, and Fill still gets rid of the point.
bool IsEar(const std::vector<Vec2>& ring, size_t tip) {
    const Vec2 a = ring[(tip + ring.size() - 1) % ring.size()], b = ring[tip], c = ring[(tip + 1) % ring.size()];
    if (Cross(b - a, c - b) < 0) return false;
    return std::ranges::none_of(ring, [&](Vec2 p) {
        // Points are compared by position, so a duplicate of one of the three corners does not
        // block the cut.
        return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
               Cross(a - c, p - c) >= 0;
    });
}

/// Fills an anticlockwise ring by cutting off one corner after another.
void Fill(Mesh& mesh, std::vector<Vec2> ring, float height) {
    // `misses` counts the corners tried since the last cut. A full round without an ear ends the
    // loop, so an outline that crosses itself cannot hang it. A ring of 5 corners takes 3 cuts.
    for (size_t tip = 0, misses = 0; ring.size() >= 3 && misses < ring.size(); tip = (tip + 1) % ring.size()) {
        if (!IsEar(ring, tip)) {
            ++misses;
            continue;
        }
        const Vec2 before = ring[(tip + ring.size() - 1) % ring.size()], after = ring[(tip + 1) % ring.size()];
        mesh.AddFace(std::array{OnGround(before, height), OnGround(ring[tip], height), OnGround(after, height)},
                     AxisUp);
        ring.erase(ring.begin() + std::ptrdiff_t(tip));
        misses = 0;
    }
}

/// A repeatable number in -1..1 for a place; corners that coincide get the same one.
float Noise(Vec3 place, uint32_t channel) {
    constexpr float CellsPerUnit = 97.3f;
    uint32_t hash = channel;
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding to cells about 0.01 units wide lets corners that differ only by rounding errors
        // usually hash alike, while the channel gives each axis its own shift.
        hash = (hash ^ uint32_t(std::lround(place[axis] * CellsPerUnit))) * 0x9E3779B1u;
        hash ^= hash >> 15;
    }
    // The low 16 bits run from 0 to 65535, so the result goes from -1 to just below 1.
    return float(hash & 0xFFFF) / 0x8000 - 1;
}

} // namespace

// Each of the eight corners is split into three points, one for each face that meets there. Six
// faces, twelve edge strips and eight corner triangles join them. Without a bevel the three points
// coincide, and AddFace drops the strips and corner triangles for lack of area.
Mesh Box(Vec3 size, float bevel, float taper) {
    const Vec3 half = size / 2.0f;
    // A larger bevel would push the points past the middle and turn faces over.
    bevel = std::min({bevel, half.x, half.y, half.z});
    // Where the corner with these signs meets the face across `axis`.
    auto corner = [&](Vec3 signs, int axis) {
        // For size 2, bevel 0.25, taper 1 and all signs positive, axis 0 gives (1, 0.75, 0.75).
        Vec3 point = signs * (half - bevel);
        point[axis] = signs[axis] * half[axis];
        // Runs from 1 at the bottom to `taper` at the top, and narrows x and z only.
        const float width = glm::mix(1.0f, taper, point.y / size.y + 0.5f);
        return point * Vec3(width, 1, width);
    };
    Mesh mesh;
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3, c = (a + 2) % 3;
        auto signs = [&](float alongA, float alongB, float alongC) {
            Vec3 result{0};
            result[a] = alongA, result[b] = alongB, result[c] = alongC;
            return result;
        };
        for (float s : {-1.0f, 1.0f}) {
            mesh.AddFace(std::array{corner(signs(s, -1, -1), a), corner(signs(s, 1, -1), a), corner(signs(s, 1, 1), a),
                                    corner(signs(s, -1, 1), a)},
                         signs(s, 0, 0));
            // Pairing each axis only with the next one visits every edge once: 3 pairs times 4
            // signs make 12. The sum of both ends points diagonally out of the edge.
            for (float t : {-1.0f, 1.0f}) {
                const Vec3 from = signs(s, t, -1), to = signs(s, t, 1);
                mesh.AddFace(std::array{corner(from, a), corner(to, a), corner(to, b), corner(from, b)}, from + to);
            }
        }
    }
    for (int bits = 0; bits < 8; ++bits) {
        const Vec3 signs(bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1);
        mesh.AddFace(std::array{corner(signs, 0), corner(signs, 1), corner(signs, 2)}, signs);
    }
    return mesh;
}

Mesh Wedge(Vec3 size, float ridge) {
    const Vec3 half = size / 2.0f;
    auto end = [&](float x) {
        return std::array{Vec3(x, -half.y, -half.z), Vec3(x, half.y, (ridge - 0.5f) * size.z),
                          Vec3(x, -half.y, half.z)};
    };
    const auto left = end(-half.x), right = end(half.x);
    // The middle lies inside the triangle, so the way from it to a corner leans outward for the
    // walls that touch that corner.
    const Vec3 middle = (left[0] + left[1] + left[2]) / 3.0f;
    Mesh mesh;
    mesh.AddFace(left, {-1, 0, 0});
    mesh.AddFace(right, {1, 0, 0});
    for (size_t i = 0; i < 3; ++i) {
        const size_t next = (i + 1) % 3;
        mesh.AddFace(std::array{left[i], left[next], right[next], right[i]}, left[i] - middle);
    }
    return mesh;
}

Mesh Cylinder(Vec3 size, int sides, float bevel, float taper, bool smooth) {
    const float bottom = size.x / 2, top = bottom * taper, half = size.y / 2;
    // A cone has a top radius of 0, which forces its bevel to 0 as well.
    bevel = std::min({bevel, top, half});
    // The shoulder lies on the straight line from bottom to top. For size 2, taper 0.5 and bevel
    // 0.25 its radius is 0.5625, between 0.5 and 1.
    const float shoulder = glm::mix(top, bottom, bevel / size.y);
    Mesh mesh;
    auto addBand = [&](Vec2 low, Vec2 high) {
        // Without a bevel the second band shrinks to a point, and its normal would be a division
        // by zero.
        if (low == high) return;
        // The slope turned by a right angle, pointing away from the axis. Each band has its own
        // normal, so the edge between wall and bevel stays sharp even when smooth.
        const Vec2 normal = glm::normalize(Vec2(high.y - low.y, low.x - high.x));
        SpinAround(mesh, {{low, normal}, {high, normal}}, sides, smooth);
    };
    addBand({bottom, -half}, {shoulder, half - bevel});
    addBand({shoulder, half - bevel}, {top - bevel, half});
    AddDisc(mesh, {0, half, 0}, top - bevel, sides, AxisUp);
    AddDisc(mesh, {0, -half, 0}, bottom, sides, -AxisUp);
    return Stretched(mesh, {1, 1, size.z / size.x});
}

Mesh Sphere(Vec3 size, int sides, bool smooth) {
    Profile profile;
    AddArc(profile, {0, 0}, 0.5f, -Pi / 2, Pi / 2, 2 * QuarterSteps(sides));
    Mesh mesh;
    // Spun smooth even for a faceted sphere, because Spin's flat shading only flattens around the
    // axis. Finished then gives each triangle its own normal.
    SpinAround(mesh, profile, sides, true);
    return Finished(mesh, size, smooth);
}

Mesh Dome(Vec3 size, int sides, bool smooth) {
    Profile profile;
    // A radius of 1 about y = -0.5 reaches up to 0.5, so the height is already 1, but the width is
    // 2 and is halved below.
    AddArc(profile, {0, -0.5f}, 1, 0, Pi / 2, QuarterSteps(sides));
    Mesh mesh;
    SpinAround(mesh, profile, sides, true);
    AddDisc(mesh, {0, -0.5f, 0}, 1, sides, -AxisUp);
    return Finished(mesh, size * Vec3(0.5f, 1, 0.5f), smooth);
}

Mesh Capsule(Vec3 size, int sides, bool smooth) {
    const float radius = size.x / 2, straight = std::max(size.y / 2 - radius, 0.0f);
    Profile profile;
    AddArc(profile, {0, -straight}, radius, -Pi / 2, 0, QuarterSteps(sides));
    // The straight wall is the strip between the end of the lower arc and the start of this one.
    AddArc(profile, {0, straight}, radius, 0, Pi / 2, QuarterSteps(sides));
    Mesh mesh;
    SpinAround(mesh, profile, sides, true);
    // The y factor is 1 unless the capsule is lower than it is wide. Size (2, 1, 2) has radius 1
    // and no straight part, so it is squeezed by 0.5.
    return Finished(mesh, {1, size.y / 2 / (straight + radius), size.z / size.x}, smooth);
}

Mesh Torus(Vec3 size, int sides, float arc, bool smooth) {
    constexpr int TubeSides = 6;
    const float tube = size.y / 2;
    Profile profile;
    // The tube's centre is set in by its own radius, so that the outer edge lies at size.x / 2.
    AddArc(profile, {size.x / 2 - tube, 0}, tube, 0, 2 * Pi, TubeSides);
    Mesh mesh;
    Spin(mesh, profile, sides, true, 0, glm::radians(arc));
    return Finished(mesh, {1, 1, size.z / size.x}, smooth);
}

Mesh Polygon(std::span<const Vec2> outline, float height) {
    std::vector<Vec2> ring(outline.begin(), outline.end());
    float area = 0;
    // Twice the signed area, negative for a clockwise outline. Both Fill and the wall directions
    // below need it anticlockwise.
    for (size_t i = 0; i < ring.size(); ++i) area += Cross(ring[i], ring[(i + 1) % ring.size()]);
    if (area < 0) std::ranges::reverse(ring);

    Mesh mesh;
    Fill(mesh, ring, height);
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
        // The direction is the edge turned to its right, away from the inside: (0,0) to (1,0)
        // gives (0,-1). With a height of 0 the walls have no area, and only the flat top remains.
        mesh.AddFace(std::array{OnGround(a), OnGround(b), OnGround(b, height), OnGround(a, height)},
                     OnGround({b.y - a.y, a.x - b.x}));
    }
    return mesh;
}

Mesh Ribbon(std::span<const Vec2> path, float width) {
    constexpr int EndSides = 16;
    Mesh mesh;
    // Zero makes the first bend triangle degenerate, so AddFace leaves it out.
    Vec2 lastSide{0};
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec2 a = path[i - 1], b = path[i];
        // Coinciding points have no direction to normalise.
        if (a == b) continue;
        const Vec2 side = glm::normalize(Vec2(a.y - b.y, b.x - a.x)) * (width / 2);
        mesh.AddFace(std::array{OnGround(a - side), OnGround(a + side), OnGround(b + side), OnGround(b - side)},
                     AxisUp);
        // A bend opens a gap on its outer side.
        const float outer = Cross(lastSide, side) > 0 ? -1.0f : 1.0f;
        mesh.AddFace(std::array{OnGround(a), OnGround(a + lastSide * outer), OnGround(a + side * outer)}, AxisUp);
        lastSide = side;
    }
    for (Vec2 end : {path.front(), path.back()}) AddDisc(mesh, OnGround(end), width / 2, EndSides, AxisUp);
    return mesh;
}

std::vector<Vec2> RoundCorners(std::vector<Vec2> points, int passes, bool closed) {
    for (int pass = 0; pass < passes; ++pass) {
        std::vector<Vec2> cut;
        // An open path has one segment fewer than points, so it needs at least two points here.
        for (size_t i = 0; i < points.size() - (closed ? 0 : 1); ++i) {
            const Vec2 a = points[i], b = points[(i + 1) % points.size()];
            cut.insert(cut.end(), {glm::mix(a, b, 0.25f), glm::mix(a, b, 0.75f)});
        }
        // Puts the ends back. One pass over (0,0), (4,0), (4,4) gives (0,0), (3,0), (4,1), (4,4).
        if (!closed) cut.front() = points.front(), cut.back() = points.back();
        points = std::move(cut);
    }
    return points;
}

void Roughen(Mesh& mesh, float amount) {
    for (MeshVertex& vertex : mesh.vertices) {
        // All three shifts are read from the unmoved place, so corners that coincide move together
        // and no cracks open.
        const Vec3 place = vertex.position;
        vertex.position += amount * Vec3(Noise(place, 1), Noise(place, 2), Noise(place, 3));
    }
    mesh.Facet();
}

} // namespace kelp::shapes

/*
 * Draws a path as one quad per segment. AddTo gets the cleaned points from Path, sums up the
 * length walked to each, and asks EdgeOffset for the corners, which depend only on the point, so
 * neighbouring quads meet without a gap.
 */
#include "engine/render/LineView.h"

#include "engine/render/DrawList.h"

namespace kelp {
namespace {

constexpr float LongestMitre = 2; // half widths

/// From the middle of the band to its left edge at one point of the path, for a band two units wide.
Vec3 EdgeOffset(const std::vector<Vec3>& path, size_t index, bool loop, Vec3 away) {
    const size_t last = path.size() - 1;
    auto sideOf = [&](size_t segment) { return Normalized(glm::cross(away, path[segment + 1] - path[segment])); };
    // A loop's path ends with its first point again, so the segment before point 0 is the last
    // one. An open end uses its own segment twice, which cuts it off square.
    const Vec3 before = sideOf(index > 0 ? index - 1 : loop ? last - 1 : 0);
    const Vec3 after = sideOf(index < last ? index : loop ? 0 : last - 1);
    const Vec3 mitre = Normalized(before + after);
    // A right-angled turn has a dot product of 0.71 and so a mitre of 1.41. Turns beyond 120
    // degrees would pass 2 and are capped.
    return mitre / std::max(glm::dot(mitre, after), 1 / LongestMitre);
}

} // namespace

KELP_COMPONENT(LineView);

std::optional<FlatView::Sphere> LineView::Bounds(const Mat4& world) const {
    if (points.size() < 2) return std::nullopt;
    Vec3 min = points[0], max = min;
    for (Vec3 point : points) min = glm::min(min, point), max = glm::max(max, point);
    Sphere bounds = Around(min, max, worldSpace ? Mat4(1) : world);
    // Half the width times the longest mitre of 2 is the farthest a corner lies from its point.
    bounds.radius += width;
    return bounds;
}

std::vector<Vec3> LineView::Path(const Mat4& world) const {
    std::vector<Vec3> path;
    for (Vec3 point : points) path.push_back(worldSpace ? point : Vec3(world * Vec4(point, 1)));
    if (loop) path.push_back(path.front());
    // Equal neighbours would make a segment of no length, which has no direction.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    return path;
}

void LineView::AddTo(DrawList& list, const Mat4& world) {
    const std::vector<Vec3> path = Path(world);
    if (path.size() < 2 || width <= 0) return;
    std::vector<float> way{0};
    for (size_t i = 1; i < path.size(); ++i) way.push_back(way.back() + Distance(path[i - 1], path[i]));

    const bool repeat = sprite && tiled;
    // A band 0.1 wide with a 64 x 32 sprite repeats every 0.2 units.
    const float tileLength = repeat ? width * sprite.Size().x / sprite.Size().y : way.back();
    // Whole tiles look the same, so only the fraction is kept and u stays small however long the
    // game runs.
    const float scrolled = repeat ? float(glm::fract(Time::Now() * scrollSpeed / tileLength)) : 0;
    const Vec3 away = facing == LineFacing::Ground ? -AxisUp : list.View().forward;

    std::vector<DrawVertex> corners;
    std::vector<uint32_t> triangles;
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec3 start = path[i - 1], along = Normalized(path[i] - start);
        // Measuring each corner along the segment keeps the picture straight up to a slanted joint.
        auto corner = [&](size_t point, float side) {
            const Vec3 place = path[point] + EdgeOffset(path, point, loop, away) * (side * width / 2);
            const float u = (way[i - 1] + glm::dot(place - start, along)) / tileLength - scrolled;
            return DrawVertex{place, {repeat ? u : Clamp01(u), (side + 1) / 2}, color};
        };
        for (uint32_t index : DrawList::QuadTriangles) triangles.push_back(uint32_t(corners.size()) + index);
        corners.insert(corners.end(), {corner(i - 1, -1), corner(i, -1), corner(i, 1), corner(i - 1, 1)});
    }
    list.AddTriangles(sprite, corners, triangles, repeat);
}

} // namespace kelp

/*
 * Finds a way with a best-first search over a grid whose cell 0, 0 is the goal. FindWay first
 * shifts the goal clear of the walls, then spreads from the start, with CostAt pricing each step
 * and the straight distance to the goal steering the order. The shapes are fixed at construction,
 * so a map describes one moment.
 */
#include "pilots/GroundMap.h"

#include <map>
#include <queue>

namespace kelp {
namespace {

constexpr float CellSize = 0.25f;
constexpr float DetourCost = 6;
constexpr float SqueezeCost = 20;
constexpr std::size_t MostCells = 100'000; // far more than the map has: only a start outside its border gets there

using Cell = std::pair<int, int>; // counted from the goal

} // namespace

GroundMap::GroundMap(std::vector<Outline> walls, std::vector<Outline> detours, float clearance, float reach)
    : walls(std::move(walls)), detours(std::move(detours)), clearance(clearance), reach(reach) {}

std::vector<Vec2> GroundMap::FindWay(Vec2 from, Vec2 place) const {
    const Vec2 to = StandingPlaceNear(place);
    struct Visit {
        float cost;
        Cell previous;
    };
    const auto pointOf = [&](Cell cell) { return to + Vec2(cell.first, cell.second) * CellSize; };
    // The start is rounded to the grid: 1.0 to the right of the goal is cell 4, 0. The first point
    // can thus lie up to half a cell from the vehicle on each axis.
    const Cell goal{0, 0}, start{RoundToInt((from.x - to.x) / CellSize), RoundToInt((from.y - to.y) / CellSize)};
    std::map<Cell, Visit> visits{{start, {0, start}}};
    std::priority_queue<std::pair<float, Cell>, std::vector<std::pair<float, Cell>>, std::greater<>> open;
    for (open.emplace(0, start); !open.empty() && !visits.contains(goal) && visits.size() < MostCells;) {
        const Cell cell = open.top().second;
        open.pop();
        for (const int dx : {-1, 0, 1})
            for (const int dy : {-1, 0, 1}) {
                const Cell next{cell.first + dx, cell.second + dy};
                if (visits.contains(next)) continue;
                const Vec2 point = pointOf(next);
                // A step is priced by the ground it leads onto: a straight one of 0.25 costs 0.25
                // on free ground and 1.5 through a detour.
                const float cost = visits.at(cell).cost + Distance(pointOf(cell), point) * CostAt(point, from);
                if (std::isinf(cost)) continue;
                // The cost so far is stored without the estimate; only the queue's key adds the
                // distance still to go. A cell keeps the first entry that it gets.
                visits[next] = {cost, cell};
                open.emplace(cost + Distance(point, to), next);
            }
    }
    if (!visits.contains(goal)) return {};
    std::vector<Vec2> way{to};
    // The cell is reassigned inside the call, so the start's point is included. If start and goal
    // are one cell, the way is the goal alone.
    for (Cell cell = goal; cell != start;) way.push_back(pointOf(cell = visits.at(cell).previous));
    std::ranges::reverse(way);
    return way;
}

Vec2 GroundMap::StandingPlaceNear(Vec2 place) const {
    // With a reach of 1.25 the gaps tried are 0 to 1.0, on four sides each. If none is clear the
    // place itself is returned, and the search decides whether it can be reached.
    for (float gap = 0; gap < reach; gap += CellSize)
        for (const Vec2& side : {Vec2(0, -1), Vec2(0, 1), Vec2(-1, 0), Vec2(1, 0)})
            if (!Touches(walls, place + side * gap, reach)) return place + side * gap;
    return place;
}

float GroundMap::CostAt(Vec2 point, Vec2 from) const {
    if (!Touches(walls, point, clearance)) return Touches(detours, point, clearance) ? DetourCost : 1;
    // A vehicle that stands against a wall must be let out.
    const bool isWayOut = Distance(point, from) < clearance && !Touches(walls, point, CellSize);
    return isWayOut ? SqueezeCost : INFINITY;
}

bool GroundMap::Touches(const std::vector<Outline>& shapes, Vec2 point, float radius) {
    Outline disc{.points = {point}, .radius = radius};
    disc.UpdateBounds();
    return std::ranges::any_of(shapes, [&](const Outline& shape) { return disc.Overlaps(shape); });
}

} // namespace kelp

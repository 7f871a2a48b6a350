/*
 * Moves a transform along a list of points with one tween for each leg. When a leg ends, the index
 * is raised and reported and the next leg begins, until the last point calls onFinishMove.
 */
#include "home/carriers/RouteFollower.h"

#include "engine/tween/Tween.h"

namespace kelp {

void RouteFollower::HandleMove(Route points, int start, std::function<void(int)> onIndexChanged, Action onFinish) {
    if (points.empty()) throw std::invalid_argument("a route needs at least one point");
    movePoints = std::move(points);
    onWayIndexChanged = std::move(onIndexChanged);
    onFinishMove = std::move(onFinish);
    // A start beyond the route is pulled in: 7 on a route of five points becomes 4, which finishes
    // at once.
    SetWayIndex(std::clamp(start, 0, static_cast<int>(movePoints.size()) - 1));
    EnterNextPath();
}

Transform& RouteFollower::Driven() const {
    return needMoveTarget ? *needMoveTarget : GetTransform();
}

void RouteFollower::SetWayIndex(int index) {
    wayPointIndex = index;
    Invoke(onWayIndexChanged, index);
}

void RouteFollower::EnterNextPath() {
    Tween::KillAll(Driven());
    const Vec3 beginPoint = movePoints[wayPointIndex];
    SetPos(beginPoint);
    if (wayPointIndex + 1 == std::ssize(movePoints)) return Invoke(onFinishMove);

    const Vec3 endPoint = movePoints[wayPointIndex + 1];
    // Height is left out of heading and duration: a leg of (3, 2, 4) counts as 5 units.
    const Vec3 leg = (endPoint - beginPoint) * Vec3(1, 0, 1);
    Tween::Rotate(Driven(), ToEuler(LookRotation(leg)), turnSeconds);
    Tween::Move(Driven(), endPoint, Length(leg) / moveSpeed).Ease(Easing::Linear).OwnedBy(this).OnComplete([this] {
        SetWayIndex(wayPointIndex + 1);
        EnterNextPath();
    });
}

} // namespace kelp

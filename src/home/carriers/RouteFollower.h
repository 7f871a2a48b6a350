#pragma once

#include "engine/scene/Transform.h"

namespace kelp {

/// Points of the map, in the order they are passed.
using Route = std::vector<Vec3>;

inline Route Reversed(const Route& route) {
    return {route.rbegin(), route.rend()};
}

/// Drives a carrier along a route at an even speed, leg by leg.
class RouteFollower : public Component {
public:
    KELP_FIELDS(moveSpeed, needMoveTarget)

    /// Puts the carrier on point `start` and sets off. `onIndexChanged` hears of that point and of each one reached.
    void HandleMove(Route points, int start, std::function<void(int)> onIndexChanged, Action onFinish);
    void SetPos(Vec3 position) { Driven().SetPosition(position); }

protected:
    explicit RouteFollower(float turnSeconds) : turnSeconds(turnSeconds) {}

private:
    Transform& Driven() const;
    void SetWayIndex(int index);
    void EnterNextPath();

    float moveSpeed = 1;           // units a second
    Ref<Transform> needMoveTarget; // what drives, if not this object

    float turnSeconds;
    Route movePoints;
    int wayPointIndex = 0; // the start of the present leg
    std::function<void(int)> onWayIndexChanged;
    Action onFinishMove;
};

} // namespace kelp

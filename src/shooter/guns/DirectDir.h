#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace kelp {

/// A bullet's heading, which is its object's right vector.
class DirectDir : public Component {
public:
    Vec3 GetDir() const;
    void SetDir(Vec3 dir);
    void SetTraget(Transform* tar);
    /// Turns back, give or take 30 degrees.
    void ReverseDir();
    void ReflectDir(Vec2 nor);
    /// Veers by up to 60 degrees.
    void RandomDir();

private:
    void Veer(int maxDegrees);
};

/// `dir` turned anticlockwise in the x-y plane.
Vec2 Turned(Vec2 dir, float degrees);

/// The heading of one of `count` bullets fired `spacing` degrees apart. A fan leans half a step clockwise of its aim:
/// three bullets 10 degrees apart fly at -15, -5 and 5. A lone one flies straight.
Vec2 FanDirection(Vec2 aim, int index, int count, int spacing);

} // namespace kelp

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

} // namespace kelp

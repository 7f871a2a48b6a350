#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace kelp {

/// Makes a camera trail a target, in the fixed steps.
class SimpleCamFollow : public Component {
public:
    KELP_FIELDS(target, laziness, lookAtTarget, takeOffsetFromInitialPos, generalOffset)

    void SetTarget(Transform* tar);
    /// Takes the present distance from the target as the one to keep.
    void FreshOffset();

    float laziness = 10; // each step closes one part in so many of the gap
    bool lookAtTarget = true;
    bool takeOffsetFromInitialPos = true;
    Vec3 generalOffset{0};

private:
    void OnEnable() override;
    void OnStart() override { FreshOffset(); }
    void OnFixedStep() override;

    Ref<Transform> target;
    bool warningAlreadyShown = false;
};

} // namespace kelp

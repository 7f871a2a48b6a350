#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace kelp {

/// Glides after a target, without overshooting.
class TargetFollow : public Component {
public:
    KELP_FIELDS(target, time2Target)

    void SetTarget(Ref<Transform> newTarget) { target = newTarget; }
    Ref<Transform> GetTarget() const { return target; }
    virtual Vec3 GetTargetPoint() const;

protected:
    void Follow();

    Vec3 cameraSpeed{0}; // units a second

private:
    void OnLateFrame() override { Follow(); }

    Ref<Transform> target;
    float time2Target = 0.3f; // seconds, roughly
};

/// Glides after a target from behind it, and keeps its own height.
class CameraFollow : public TargetFollow {
public:
    Vec3 GetTargetPoint() const override;
    bool IsMovedToTarget() const;
    /// Goes there in `time` seconds instead of gliding.
    void MoveToTarget(float time, Action done);

    bool IsMovingAction = false;

private:
    void OnLateFrame() override;
};

} // namespace kelp

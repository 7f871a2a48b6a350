#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace kelp {

/// A part that turns smoothly towards a direction or a target. It faces along its object's right vector.
class AutoDir : public Component {
public:
    KELP_FIELDS(speed)

    /// In the unit of the enemy table: tenths of `speed`.
    void SetSpeed(float spd) { speed = spd * 0.1f; }
    /// Aims at where the target is now; callers repeat it each step.
    void SetTraget(Transform* tar);
    /// A zero direction keeps the facing.
    void SetDir(Vec3 dir) { targetDir = dir; }
    /// A realistic part turns the slower the nearer its target is.
    void EnableRealistic(bool enable) { isRealistic = enable; }
    bool IsRealisticEffect() const { return isRealistic && target; }
    Vec3 GetDir() const;
    Vec3 GetTargetDir() const { return targetDir; }

    void OnUpdate(float delta) { Turn(delta, GetDir()); }
    /// The same, for a caller that has just read the facing.
    void Turn(float delta, Vec3 facing);

private:
    void OnEnable() override { targetDir = GetDir(); }

    float speed = 10; // shares of the remaining turn a second
    Vec3 targetDir{0};
    bool isRealistic = false;
    Ref<Transform> target;
};

} // namespace kelp

#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// Punches its object's scale, for a number that has just grown.
class AddNumberAction : public Component {
public:
    KELP_FIELDS(strength, duration)

    void Play();

private:
    void OnWake() override;
    void OnDisable() override { RestoreScale(); }
    void RestoreScale();

    Vec3 strength{0.5f};
    float duration = 0.3f; // seconds

    Vec3 oriScale{1};
};

} // namespace kelp

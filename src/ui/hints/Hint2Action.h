#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// Wobbles its object once, when asked.
class Hint2Action : public Component {
public:
    KELP_FIELDS(endScale, time)

    void PlayAction();

private:
    void OnWake() override;
    void OnDisable() override;

    float endScale = 1.1f;
    float time = 0.5f; // seconds each way

    Vec3 oriScale{1};
};

} // namespace kelp

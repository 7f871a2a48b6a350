#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// A band of light, half as high as its masked parent, that sweeps up across it.
class ShineImage : public Component {
public:
    KELP_FIELDS(glideSpeed)

    /// Only x counts: at 1 the band waits below the parent, at -0.5 it has left at the top. It glides upwards to its
    /// place, and jumps back down.
    void SetMaskSpeed(Vec4 maskSpeed) { _MaskSpeed = maskSpeed; }
    Vec4 MaskSpeed() const { return _MaskSpeed; }

private:
    static constexpr Vec4 AtRest{1, 0, 0, 0};

    void OnEnable() override { _MaskSpeed = AtRest; }
    void OnFrame() override;

    float glideSpeed = 1.5f; // heights of the parent a second
    Vec4 _MaskSpeed = AtRest;
    float top = 0; // of the band, in heights of the parent
};

} // namespace kelp

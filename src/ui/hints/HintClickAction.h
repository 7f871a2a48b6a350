#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// Swells its object now and then, to invite a tap.
class HintClickAction : public Component {
public:
    KELP_FIELDS(secondsToAciton, RandomRange, endScale, actionTime)

    void OnSecond1();
    Routine StartAction();
    /// Leaves the countdown as it is.
    void StopAction();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { StopAction(); }

    int secondsToAciton = 5;    // until the next pulse
    Vec2Int RandomRange{8, 15}; // seconds between later pulses, the upper end excluded
    float endScale = 1.04f;
    float actionTime = 2.3f; // seconds each way

    bool isPlayingAction = false;
    Vec3 oriScale{1};
};

} // namespace kelp

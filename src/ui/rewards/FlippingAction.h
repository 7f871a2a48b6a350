#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Easing.h"

namespace kelp {

/// Flips its object into view, like a card, each time it becomes active.
class FlippingAction : public Component {
public:
    KELP_FIELDS(actionEase, horizontal, fromRotate, toRotate, dalayTime, actionTime)

    void PlayAction();
    /// Does nothing while the component is disabled.
    void SetRotateSingle(float v);

private:
    void OnWake() override { SetRotateSingle(fromRotate); }
    void OnEnable() override { PlayAction(); }
    void OnDisable() override;

    Easing actionEase = Easing::Linear;
    bool horizontal = false; // turns about y instead of x
    float fromRotate = 90;   // degrees
    float toRotate = 0;      // degrees
    float dalayTime = 0;     // seconds
    float actionTime = 0.3f; // seconds
};

} // namespace kelp

#pragma once

#include "engine/canvas/LayoutGroup.h"

namespace kelp {

/// Spreads its children evenly along an arc around its pivot. Angles run counter-clockwise from the right.
class RadialLayout : public LayoutGroup {
public:
    KELP_FIELDS(fDistance, MinAngle, MaxAngle, StartAngle, selfRotate)

    void CalculateRadial();
    void Arrange(Axis /*axis*/) override { CalculateRadial(); }

    float fDistance = 0; // the radius
    float MinAngle = 0;  // the arc is as long as from this to MaxAngle
    float MaxAngle = 0;
    float StartAngle = 0;    // of the first child
    bool selfRotate = false; // then swings each child about the centre by the angle of the next

private:
    void OnEnable() override;
};

} // namespace kelp

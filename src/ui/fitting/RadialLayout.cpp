/*
 * Places the children around a centre at evenly growing angles, on enabling and again whenever the
 * group arranges an axis. Each pass works everything out from the fields and the current children,
 * so it can be repeated freely.
 */
#include "ui/fitting/RadialLayout.h"

#include "engine/scene/UiRect.h"

namespace kelp {

KELP_COMPONENT(RadialLayout);

void RadialLayout::OnEnable() {
    LayoutGroup::OnEnable();
    CalculateRadial();
}

void RadialLayout::CalculateRadial() {
    const Transform& centre = GetTransform();
    const int gaps = centre.ChildCount() - 1;
    // Dividing by the gaps puts children on both ends of the arc: three children from 0 to 180 get
    // a step of 90. With one child or none the step is 0, which avoids dividing by zero.
    const float step = gaps > 0 ? (MaxAngle - MinAngle) / static_cast<float>(gaps) : 0;
    float angle = StartAngle;
    for (const Transform* transform : centre.Children()) {
        UiRect& child = transform->GetRect();
        child.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        child.SetPivot(Vec2(0.5f));
        child.SetLocalPosition(AngleAxis(angle, AxisForward) * AxisRight * fDistance);
        angle += step;
        if (!selfRotate) continue;
        const Quat swing = AngleAxis(angle, AxisForward);
        child.SetLocalPosition(swing * child.LocalPosition());
        child.SetLocalRotation(swing);
    }
}

} // namespace kelp

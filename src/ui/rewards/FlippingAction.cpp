/*
 * Tweens one local angle of the object from the start to the end value on each enable, and resets
 * it on disable.
 */
#include "ui/rewards/FlippingAction.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace kelp {

KELP_COMPONENT(FlippingAction);

void FlippingAction::PlayAction() {
    // The tween below carries the object as its id, so a replay ends the earlier one instead of
    // fighting it over the angle.
    Tween::KillAll(Object());
    Tween::Value(this, fromRotate, toRotate, actionTime, [this](float angle) { SetRotateSingle(angle); })
        .Ease(actionEase)
        .Delay(dalayTime)
        .Id(Object());
}

void FlippingAction::SetRotateSingle(float v) {
    if (!IsEnabled()) return;
    Vec3 angles = GetTransform().LocalEuler();
    (horizontal ? angles.y : angles.x) = v;
    GetTransform().SetLocalEuler(angles);
}

void FlippingAction::OnDisable() {
    Tween::KillAll(Object());
    SetRotateSingle(fromRotate);
}

} // namespace kelp

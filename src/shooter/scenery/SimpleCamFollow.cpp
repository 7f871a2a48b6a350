/*
 * Eases a camera towards its target plus a kept offset, which is measured again whenever the
 * component is enabled or started or gets a new target.
 */
#include "shooter/scenery/SimpleCamFollow.h"

#include "core/helpers/Utils.h"
#include "engine/base/Log.h"

namespace kelp {

KELP_COMPONENT(SimpleCamFollow);

void SimpleCamFollow::OnEnable() {
    Utils::ResetLocalRotation(GetTransform());
    FreshOffset();
}

void SimpleCamFollow::SetTarget(Transform* tar) {
    target = tar;
    FreshOffset();
}

void SimpleCamFollow::FreshOffset() {
    if (takeOffsetFromInitialPos && target) generalOffset = GetTransform().Position() - target->Position();
}

void SimpleCamFollow::OnFixedStep() {
    if (!target) {
        if (!std::exchange(warningAlreadyShown, true))
            Log::Warning("Warning: You should specify a target in the simpleCamFollow script.");
        return;
    }
    const Vec3 whereCameraShouldBe = target->Position() + generalOffset;
    // The gap shrinks by a fraction, not a fixed length: with a laziness of 10, a gap of 5 closes
    // by 0.5, then by 0.45.
    GetTransform().SetPosition(Lerp(GetTransform().Position(), whereCameraShouldBe, 1 / laziness));
    if (lookAtTarget) GetTransform().LookAt(target->Position());
}

} // namespace kelp

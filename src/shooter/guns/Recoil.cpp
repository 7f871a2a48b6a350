#include "shooter/guns/Recoil.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace kelp {

KELP_COMPONENT(Recoil);

void Recoil::Playing(Vec3 dir) {
    constexpr float KickLength = 0.2f;
    // A kick that was merely stopped would leave a fast gun a little further from its mount with every shot.
    Tween::CompleteAll(Object());
    Tween::PunchPosition(GetTransform(), dir * KickLength, time, 1, 1).Id(Object());
}

} // namespace kelp

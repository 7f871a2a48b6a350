#include "ui/effects/CameraShake.h"

#include "engine/scene/Transform.h"

namespace kelp {

KELP_COMPONENT(CameraShake);

Tween CameraShake::Shake() {
    constexpr float Seconds = 0.5f;
    constexpr Vec3 Strength{0.1f, 0.1f, 0};
    shake.Complete(); // or a shaken position would be taken for the one to return to
    if (!cameraTran) return {};
    basicPos = cameraTran->Position();
    shake = Tween::ShakePosition(*cameraTran, Strength, Seconds, {.vibrato = 20, .randomness = 40})
                .OwnedBy(this)
                .OnComplete([this] { ResetCamera(); });
    return shake;
}

void CameraShake::ResetCamera() {
    cameraTran->SetPosition(basicPos);
}

} // namespace kelp

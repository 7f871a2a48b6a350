#pragma once

#include "core/app/ComponentSingleton.h"

namespace kelp {

class CameraShake;

/// The map camera's longer moves.
class CameraAnimManager : public ComponentSingleton<CameraAnimManager> {
public:
    KELP_FIELDS(cameraShake)

    /// Glides to the target in `moveTime` seconds, sticks to it for `animTime`, and takes two more to return to the
    /// actor. The joystick is locked throughout.
    void FollowTargetAndBackActor(Transform& target, float moveTime, float animTime, Action callback = {});
    void HandleCameraShake();

private:
    void ReturnToActor(Action callback);

    Ref<CameraShake> cameraShake;
};

} // namespace kelp

#pragma once

#include "home/cameras/OrbitCamera.h"

namespace kelp {

/// A plainer follow camera than OrbitCamera: it has no lag, and its shot leaves the joystick alone.
class CameraController : public ComponentSingleton<CameraController> {
public:
    KELP_FIELDS(_distance, _focus)

    /// Glides to the target, holds and glides back. Times are in seconds.
    void SetTarget(const Transform& target, Action callback, float moveTime, float intervalTime);

    kelp::CameraState CameraState = CameraState::FollowCharacter;

private:
    void OnEnable() override;
    void OnLateFrame() override;

    Vec3 PlaceToSee(const Transform& target) const;

    float _distance = 85;
    Ref<Transform> _focus;
};

} // namespace kelp

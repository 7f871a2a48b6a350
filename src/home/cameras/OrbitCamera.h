#pragma once

#include "core/app/ComponentSingleton.h"
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "home/cameras/GuideFraming.h"

namespace kelp {

class Camera;

/// In Guidance a shot owns the camera, and it trails nothing.
KELP_ENUM(CameraState, FollowCharacter, Guidance);

/// The map camera: trails its focus with a soft lag, and glides elsewhere for guidance shots, during which the
/// joystick is locked. Shots are neither queued nor cancelled. Times are in seconds.
class OrbitCamera : public ComponentSingleton<OrbitCamera> {
public:
    KELP_FIELDS(focus, distance, focusRadius, focusCentering)

    /// The view jumps to the new target.
    void SetFocusTarget(Transform& target);
    Transform* GetFocusTarget() const { return focus.Get(); }
    void SetFocusCentering(float value) { focusCentering = value; }
    void HandleFollowCharacter() { CameraState = CameraState::FollowCharacter; }
    void ActiveJoystick();

    /// A one-way shot, which the caller ends with HandleFollowCharacter and ActiveJoystick.
    void TurnToTarget(const Transform& target, float moveTime, float intervalTime, Action callback = {});
    /// Glides to the target, holds, glides back and gives the joystick back before the callback.
    void TurnToTargetAndBack(const Transform& target, Action callback = {}, float moveTime = 1, float intervalTime = 1);

    /// Half the size of the near plane.
    Vec3 CameraHalfExtends() const;

    kelp::CameraState CameraState = CameraState::FollowCharacter;

private:
    void HandleAwake() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void UpdateFocusPoint();
    Vec3 PlaceToSee(Vec3 point) const;
    Tween StartShot(const Transform& target, float moveTime, float intervalTime);
    Tween MoveToSee(const Transform& target, float moveTime);
    /// See GuideFraming.
    Vec3 FramingFrom(Vec3 place, const GuideFraming::Subject& subject) const;

    Ref<Transform> focus;
    float distance = 5;          // back from the focus point
    float focusRadius = 5;       // the longest lag; none at 0
    float focusCentering = 0.5f; // the share of the lag that closes in a second

    const Camera* regularCamera = nullptr; // on the same object
    Vec3 focusPoint{0};
    Vec3 framing{0}; // how far the camera stands off its place, across the view, to show what is to be done next
};

} // namespace kelp

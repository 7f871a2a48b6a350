#include "home/cameras/OrbitCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/SmoothMotion.h"
#include "engine/scene/SceneObject.h"
#include "home/joystick/JoystickSystem.h"

namespace kelp {

KELP_COMPONENT(OrbitCamera);

namespace {
constexpr float SettledGap = 0.01f;
}

void OrbitCamera::SetFocusTarget(Transform& target) {
    focus = target;
    focusPoint = target.Position();
}

void OrbitCamera::ActiveJoystick() {
    GetSystem<JoystickSystem>().EnterState(JoystickState::Wait);
}

void OrbitCamera::TurnToTarget(const Transform& target, float moveTime, float intervalTime, Action callback) {
    StartShot(target, moveTime, intervalTime).OnComplete([callback] { Invoke(callback); });
}

void OrbitCamera::TurnToTargetAndBack(const Transform& target, Action callback, float moveTime, float intervalTime) {
    const Vec3 home = PlaceToSee(focus->Position());
    StartShot(target, moveTime, intervalTime)
        .Append(Tween::Move(GetTransform(), home, moveTime))
        .OnComplete([this, callback] {
            focusPoint = focus->Position();
            HandleFollowCharacter();
            ActiveJoystick();
            Invoke(callback);
        });
}

Tween OrbitCamera::StartShot(const Transform& target, float moveTime, float intervalTime) {
    GetSystem<JoystickSystem>().SetJoystickPause();
    CameraState = CameraState::Guidance;
    return Tween::Sequence(this)
        .Append(Tween::Move(GetTransform(), PlaceToSee(target.Position()), moveTime))
        .AppendInterval(intervalTime);
}

Vec3 OrbitCamera::CameraHalfExtends() const {
    const Camera& regularCamera = Object().Get<Camera>();
    return {regularCamera.HalfExtents(regularCamera.nearClip), 0};
}

void OrbitCamera::OnLateFrame() {
    if (CameraState != CameraState::FollowCharacter) return;
    if (focus) UpdateFocusPoint();
    GetTransform().SetPosition(PlaceToSee(focusPoint));
}

// A shot that the scene's end cuts short would leave the joystick locked for good.
void OrbitCamera::OnDestroy() {
    if (!IsQuiting() && GetSystem<JoystickSystem>().IsPaused()) ActiveJoystick();
}

void OrbitCamera::UpdateFocusPoint() {
    const Vec3 target = SmoothMotion::ShownPosition(*focus);
    const float gap = Distance(target, focusPoint);
    float kept = focusRadius > 0 ? 1 : 0;
    if (focusRadius > 0 && gap > SettledGap && focusCentering > 0)
        kept = std::pow(1 - focusCentering, Time::RealDelta());
    if (focusRadius > 0 && gap > focusRadius) kept = std::min(kept, focusRadius / gap);
    focusPoint = Lerp(target, focusPoint, kept);
}

Vec3 OrbitCamera::PlaceToSee(Vec3 point) const {
    return point - GetTransform().Forward() * distance;
}

} // namespace kelp

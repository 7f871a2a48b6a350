/*
 * Moves an object smoothly towards a target, frame by frame as a spring or, for the camera, in one
 * timed tween. The spring rests while that tween runs, or both would set the position.
 */
#include "fight/display/Followers.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace kelp {

KELP_COMPONENT(TargetFollow);
KELP_COMPONENT(CameraFollow);

namespace {

constexpr float DistanceBehind = 35;     // world units
constexpr float RestingSpeed = 0.01f;    // units a second
constexpr float ShortestGlide = 0.0001f; // seconds

} // namespace

Vec3 TargetFollow::GetTargetPoint() const {
    return target->Position();
}

// The exact step of a critically damped spring.
void TargetFollow::Follow() {
    if (!target) return;
    const float delta = Time::Delta();
    // The floor keeps a time of zero from dividing by zero. At 0.3 seconds the stiffness is about
    // 6.7.
    const float stiffness = 2 / std::max(time2Target, ShortestGlide);
    const float decay = std::exp(-stiffness * delta);
    const Vec3 goal = GetTargetPoint();
    const Vec3 gap = GetTransform().Position() - goal;
    const Vec3 travel = (cameraSpeed + gap * stiffness) * delta;
    cameraSpeed = (cameraSpeed - travel * stiffness) * decay;
    GetTransform().SetPosition(goal + (gap + travel) * decay);
}

Vec3 CameraFollow::GetTargetPoint() const {
    const Vec3 point = TargetFollow::GetTargetPoint();
    // Taking its own height as the goal leaves no gap in y to close.
    return {point.x, GetTransform().Position().y, point.z - DistanceBehind};
}

bool CameraFollow::IsMovedToTarget() const {
    return Length(cameraSpeed) < RestingSpeed;
}

void CameraFollow::MoveToTarget(float time, Action done) {
    IsMovingAction = true;
    // The goal is fixed now; if the target moves on meanwhile, gliding makes up for it afterwards.
    Tween::Move(GetTransform(), GetTargetPoint(), time).OwnedBy(this).OnComplete([this, done] {
        Invoke(done);
        IsMovingAction = false;
    });
}

void CameraFollow::OnLateFrame() {
    if (!IsMovingAction) Follow();
}

} // namespace kelp

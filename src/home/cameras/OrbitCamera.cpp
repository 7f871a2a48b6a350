/*
 * Places the camera a set distance back from a point, plus a framing offset from GuideFraming.
 * CameraState decides who writes the position: the late frame in FollowCharacter, a shot's tween
 * in Guidance. A one-way shot leaves the state and the joystick to its caller, while the round
 * trip restores both.
 */
#include "home/cameras/OrbitCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/SmoothMotion.h"
#include "engine/scene/SceneObject.h"
#include "home/joystick/JoystickSystem.h"

namespace kelp {

KELP_COMPONENT(OrbitCamera);

namespace {
// Within this gap the focus point rests instead of creeping on towards its target.
constexpr float SettledGap = 0.01f;
constexpr float FramingCentering = 0.95f; // the share of a change of the guide's framing that is made in a second
} // namespace

void OrbitCamera::SetFocusTarget(Transform& target) {
    focus = target;
    // The lagging point moves too, so that no lag behind the old target is left to close.
    focusPoint = target.Position();
}

void OrbitCamera::ActiveJoystick() {
    GetSystem<JoystickSystem>().EnterState(JoystickState::Wait);
}

void OrbitCamera::TurnToTarget(const Transform& target, float moveTime, float intervalTime, Action callback) {
    const Vec3 seen = target.Position();
    StartShot(target, moveTime, intervalTime).OnComplete([this, seen, callback] {
        framing = GetTransform().Position() - PlaceToSee(seen); // for the caller, who goes on following from here
        Invoke(callback);
    });
}

void OrbitCamera::TurnToTargetAndBack(const Transform& target, Action callback, float moveTime, float intervalTime) {
    // Fixed before the shot moves anything. The round trip leaves `framing` alone, so following
    // resumes at this very place if the focus has stood still.
    const Vec3 home = PlaceToSee(focus->Position()) + framing;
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
    // Set at once, before the tween's first step, so that the late frame stops placing the camera
    // straight away.
    CameraState = CameraState::Guidance;
    return Tween::Sequence(this).Append(MoveToSee(target, moveTime)).AppendInterval(intervalTime);
}

// The guide's framing is looked at again each frame of the move, since whatever started the shot may show or move a
// card after it.
Tween OrbitCamera::MoveToSee(const Transform& target, float moveTime) {
    const GuideFraming::Subject subject = GuideFraming::SubjectOf(target);
    // The start is read on the first step, so the glide begins where the camera is by then. The
    // end is worked out anew each step, and the last step lands on it exactly, without rounding.
    return Tween::Value(this, 0, 1, moveTime, [this, subject, from = std::optional<Vec3>()](float share) mutable {
        if (!from) from = GetTransform().Position();
        const Vec3 place = PlaceToSee(subject.point);
        const Vec3 to = place + FramingFrom(place, subject);
        GetTransform().SetPosition(share == 1 ? to : *from + (to - *from) * share);
    });
}

void OrbitCamera::HandleAwake() {
    regularCamera = Object().Find<Camera>();
}

Vec3 OrbitCamera::CameraHalfExtends() const {
    return {regularCamera->HalfExtents(regularCamera->nearClip), 0};
}

Vec3 OrbitCamera::FramingFrom(Vec3 place, const GuideFraming::Subject& subject) const {
    return regularCamera ? GuideFraming::OffsetFrom(*regularCamera, place, subject) : Vec3(0);
}

void OrbitCamera::OnLateFrame() {
    if (CameraState != CameraState::FollowCharacter) return;
    if (focus) UpdateFocusPoint();
    const Vec3 place = PlaceToSee(focusPoint);
    if (focus) {
        const Vec3 wanted = FramingFrom(place, GuideFraming::SubjectOf(*focus));
        // The power makes the easing independent of the frame rate: 0.05 of the old difference is
        // left after a second, and two frames of half a second leave about 0.224 each, which again
        // makes 0.05.
        framing = Lerp(wanted, framing, std::pow(1 - FramingCentering, Time::RealDelta()));
    }
    GetTransform().SetPosition(place + framing);
}

// A shot that the scene's end cuts short would leave the joystick locked for good.
void OrbitCamera::OnDestroy() {
    if (!IsQuiting() && GetSystem<JoystickSystem>().IsPaused()) ActiveJoystick();
}

void OrbitCamera::UpdateFocusPoint() {
    const Vec3 target = SmoothMotion::ShownPosition(*focus);
    const float gap = Distance(target, focusPoint);
    // The share of the gap that remains: 0 puts the point on the target, 1 leaves it where it is.
    // With a radius of 5, a centering of 0.5 and a frame of 0.1 seconds, the power gives 0.933, so
    // a gap of 4 shrinks to 3.73. A gap of 8 is held to 5 / 8 = 0.625 instead, which brings it to
    // the radius at once.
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

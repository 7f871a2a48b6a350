/*
 * Keeps a camera at a fixed distance behind what it looks at, along its own forward axis, without
 * turning it. Each late frame places it by the focus, except while SetTarget's sequence holds the
 * state at Guidance.
 */
#include "home/cameras/CameraController.h"

#include "engine/base/Format.h"
#include "engine/scene/Transform.h"

namespace kelp {

KELP_COMPONENT(CameraController);

void CameraController::SetTarget(const Transform& target, Action callback, float moveTime, float intervalTime) {
    CameraState = CameraState::Guidance;
    // Both destinations are worked out now, so the way back leads to where the focus stands at
    // this moment.
    Tween::Sequence(this)
        .Append(Tween::Move(GetTransform(), PlaceToSee(target), moveTime))
        .AppendInterval(intervalTime)
        .Append(Tween::LocalMove(GetTransform(), PlaceToSee(*_focus), moveTime))
        .OnComplete([this, callback] {
            CameraState = CameraState::FollowCharacter;
            Invoke(callback);
        });
}

void CameraController::OnEnable() {
    Log::Info("Dis:{0}", Distance(GetTransform().Position(), _focus->Position()));
}

void CameraController::OnLateFrame() {
    if (CameraState == CameraState::FollowCharacter) GetTransform().SetLocalPosition(PlaceToSee(*_focus));
}

Vec3 CameraController::PlaceToSee(const Transform& target) const {
    return target.Position() - GetTransform().Forward() * _distance;
}

} // namespace kelp

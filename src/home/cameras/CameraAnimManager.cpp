/*
 * Builds a round trip out of OrbitCamera's one-way turns: out to a target, following it for a
 * while, then back to the active actor. The turn out and the timer for the return start together.
 * The joystick is given back only when the return lands, just before the caller's callback.
 */
#include "home/cameras/CameraAnimManager.h"

#include "core/jobs/JobUtils.h"
#include "engine/scene/Transform.h"
#include "home/actor/BuildActorManager.h"
#include "home/actor/BuildActorSystem.h"
#include "home/actor/GameActor.h"
#include "home/cameras/OrbitCamera.h"
#include "ui/effects/CameraShake.h"

namespace kelp {

KELP_COMPONENT(CameraAnimManager);

namespace {

constexpr float ReturnSeconds = 2;

void Follow(Transform& target, float centering) {
    OrbitCamera& camera = OrbitCamera::Instance();
    camera.SetFocusCentering(centering);
    // Until the state changes on the next line, OrbitCamera's late frame leaves the position to
    // the shot.
    camera.SetFocusTarget(target);
    camera.HandleFollowCharacter();
}

Transform& ActiveActor() {
    return Ref(BuildActorManager::Instance().GetActiveActor())->GetTransform();
}

} // namespace

void CameraAnimManager::FollowTargetAndBackActor(Transform& target, float moveTime, float animTime, Action callback) {
    // A centering of 1 closes the whole lag each frame, so the camera sticks to the target.
    OrbitCamera::Instance().TurnToTarget(target, moveTime, 0, [followed = Ref(target)] { Follow(*followed, 1); });
    JobUtils::Delay(this, moveTime + animTime, [this, callback] { ReturnToActor(callback); });
}

void CameraAnimManager::ReturnToActor(Action callback) {
    OrbitCamera::Instance().TurnToTarget(ActiveActor(), ReturnSeconds, 0, [callback] {
        // Looked up again, so the actor followed is the one active on landing.
        Follow(ActiveActor(), GetSystem<BuildActorSystem>().GetActorFocusCenterValue());
        OrbitCamera::Instance().ActiveJoystick();
        Invoke(callback);
    });
}

void CameraAnimManager::HandleCameraShake() {
    cameraShake->Shake();
}

} // namespace kelp

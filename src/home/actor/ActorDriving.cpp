#include "home/actor/ActorDriving.h"

#include "engine/physics/Body.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "home/actor/BuildActorSystem.h"
#include "home/actor/GameActor.h"
#include "home/joystick/JoystickSystem.h"

namespace kelp {

KELP_COMPONENT(ActorMoveController);
KELP_COMPONENT(ActorAnimController);
KELP_COMPONENT(ActorWheelAnimController);

namespace {
constexpr float SmallestTurn = 0.01f; // between two directions of the stick
constexpr float TurnSeconds = 0.2f;
constexpr float WheelTurnSeconds = 1;
} // namespace

void ActorMoveController::OnFixedStep() {
    const Vec3 direction = Unflatten(GetSystem<JoystickSystem>().Model.direction, PhysicsPlane::XZ);
    if (direction != Vec3(0) && Distance(direction, oldDirection) > SmallestTurn) {
        oldDirection = direction;
        Tween::KillAll(GetTransform());
        Tween::Rotate(GetTransform(), ToEuler(LookRotation(direction)), TurnSeconds);
    }
    actorBody->SetVelocity(direction * GetSystem<BuildActorSystem>().GetActorSpeed());
}

void ActorAnimController::OnEnable() {
    SetActorMoveState(ActorAnimState::Pause);
    WhileActive(GetSystem<JoystickSystem>().OnStateChanged,
                [this](JoystickState state) { OnJoystickStateChanged(state); });
}

void ActorAnimController::SetActorMoveState(ActorAnimState state) {
    if (actorAnimator) actorAnimator->SetInt("State", static_cast<int>(state));
    gameActor->SetActorMoveState(state);
}

void ActorAnimController::OnJoystickStateChanged(JoystickState state) {
    if (state == JoystickState::Drag) SetActorMoveState(ActorAnimState::Run);
    if (state == JoystickState::Pause) SetActorMoveState(ActorAnimState::Pause);
    if (state == JoystickState::Idle) {
        SetActorMoveState(ActorAnimState::Idle);
        GetSystem<BuildActorSystem>().SetActorPos(GetTransform().Position());
    }
}

void ActorWheelAnimController::OnEnable() {
    WhileActive(GetSystem<JoystickSystem>().OnStateChanged,
                [this](JoystickState state) { OnJoystickStateChanged(state); });
}

void ActorWheelAnimController::OnJoystickStateChanged(JoystickState state) {
    const bool isDragged = state == JoystickState::Drag;
    if (isDragged != isRunning) RefreshWheelAnim(isDragged);
}

void ActorWheelAnimController::RefreshWheelAnim(bool spin) {
    isRunning = spin;
    spin ? SpinWheels(allWheels, WheelTurnSeconds) : StopWheels(allWheels);
}

} // namespace kelp

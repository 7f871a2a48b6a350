/*
 * Moves the player's health bar at intervals and turns joystick states into running or idling.
 * Joystick changes reach the anim controller, which sets the animator and the actor together so
 * that the two agree.
 */
#include "home/skirmish/FightPlayerActor.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "home/joystick/JoystickSystem.h"
#include "home/production/Interval.h"

namespace kelp {

KELP_COMPONENT(FightPlayerBloodUI);
KELP_COMPONENT(FightPlayerActor);
KELP_COMPONENT(FightPlayerAnimController);

namespace {

constexpr float BarInterval = 0.5f; // seconds
constexpr float BarHeight = 1.5f;

} // namespace

void FightPlayerBloodUI::Refresh(Vec3 worldPos) {
    bloodUI->SetPosition(cameraUI->ScreenToWorld(cameraGame->WorldToScreen(worldPos)));
}

void FightPlayerActor::OnStart() {
    lastRefreshBloodTime = Clock::Now();
}

void FightPlayerActor::OnFrame() {
    if (TakeInterval(lastRefreshBloodTime, BarInterval))
        playerBloodUI->Refresh(GetTransform().Position() + AxisUp * BarHeight);
}

void FightPlayerAnimController::OnEnable() {
    // Sets a known state before the first joystick event, which may not come until the player
    // drags.
    SetActorMoveState(ActorAnimState::Idle);
    WhileActive(GetSystem<JoystickSystem>().OnStateChanged, [this](JoystickState state) {
        SetActorMoveState(state == JoystickState::Drag ? ActorAnimState::Run : ActorAnimState::Idle);
    });
}

void FightPlayerAnimController::SetActorMoveState(ActorAnimState state) {
    // The animator receives the enum's number, so reordering ActorAnimState changes which
    // animation plays.
    actorAnimator->SetInt("State", static_cast<int>(state));
    fightActor->SetActorMoveState(state);
}

} // namespace kelp

#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "home/actor/GameActor.h"
#include "home/skirmish/FightTables.h"

namespace kelp {

class Animator;
class Camera;

/// A health bar that is placed over a point of the map.
class FightPlayerBloodUI : public Component {
public:
    KELP_FIELDS(bloodUI, cameraGame, cameraUI)

    void Refresh(Vec3 worldPos);

private:
    Ref<Transform> bloodUI;
    Ref<Camera> cameraGame;
    Ref<Camera> cameraUI;
};

/// The player's fighter in a skirmish on the home map.
class FightPlayerActor : public Component {
public:
    KELP_FIELDS(playerBloodUI, ActorData)

    void ReduceHP(int value) { ActorData.nowHP -= value; }
    void SetActorMoveState(ActorAnimState state) { ActorState = state; }

    FightActorData ActorData;
    ActorAnimState ActorState = ActorAnimState::Idle;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<FightPlayerBloodUI> playerBloodUI;
    DateTime lastRefreshBloodTime;
};

/// Makes the fighter run while the joystick is dragged.
class FightPlayerAnimController : public Component {
public:
    KELP_FIELDS(actorAnimator, fightActor)

    void SetActorMoveState(ActorAnimState state);

private:
    void OnEnable() override;

    Ref<Animator> actorAnimator;
    Ref<FightPlayerActor> fightActor;
};

} // namespace kelp

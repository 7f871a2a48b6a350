#pragma once

#include "home/carriers/Wheels.h"

namespace kelp {

class Animator;
class Body;
class GameActor;
enum class ActorAnimState : int;
enum class JoystickState : int;

/// Drives the vehicle where the joystick points.
class ActorMoveController : public Component {
public:
    KELP_FIELDS(actorBody)

    /// A building has risen where the vehicle may stand: once its walls have had a step, the vehicle slides out of any
    /// that it stands in, the shortest way that nothing else bars, and where it then stands is saved.
    void StandClear();

private:
    void OnFixedStep() override;
    void SlideClear();

    Ref<Body> actorBody;
    Vec3 oldDirection{0}; // the last that it was turned to
};

/// Turns the joystick's states into the actor's, and saves where the vehicle comes to rest.
class ActorAnimController : public Component {
public:
    KELP_FIELDS(actorAnimator, gameActor)

    void SetActorMoveState(ActorAnimState state);

private:
    void OnEnable() override;
    void OnJoystickStateChanged(JoystickState state);

    Ref<Animator> actorAnimator; // may be empty
    Ref<GameActor> gameActor;
};

/// Spins the wheels while the joystick is dragged.
class ActorWheelAnimController : public Component {
public:
    KELP_FIELDS(allWheels)

private:
    void OnEnable() override;
    void OnDisable() override { RefreshWheelAnim(false); }
    void OnJoystickStateChanged(JoystickState state);
    void RefreshWheelAnim(bool spin);

    Wheels allWheels;
    bool isRunning = false;
};

} // namespace kelp

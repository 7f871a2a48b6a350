#pragma once

#include "core/app/KelpSystem.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace kelp {

/// Pause locks the stick during a camera shot. Wait follows it, and takes touches just as Idle does.
KELP_ENUM(JoystickState, Idle, Press, Drag, Pause, Wait);

struct JoystickModel {
    JoystickState joystickState = JoystickState::Idle;
    float inputX = 0;
    float inputY = 0;
    Vec2 direction{0}; // at most 1 long; y is up the screen, which is +z on the home map
};

/// Where the player is steering, in the home base and in a fight alike.
class JoystickSystem : public KelpSystem {
public:
    void Init() override {}

    /// Raises OnStateChanged, also when the state stays the same.
    void EnterState(JoystickState state);
    /// Locks the stick until EnterState(Wait).
    void SetJoystickPause();

    bool IsPaused() const { return Model.joystickState == JoystickState::Pause; }
    bool IsHeld() const {
        return Model.joystickState == JoystickState::Press || Model.joystickState == JoystickState::Drag;
    }

    JoystickModel Model;
    Event<JoystickState> OnStateChanged;
};

} // namespace kelp

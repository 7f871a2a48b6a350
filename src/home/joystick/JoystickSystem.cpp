/*
 * Stores each state before raising its event; a pause announces itself first and then zeroes the
 * steering.
 */
#include "home/joystick/JoystickSystem.h"

namespace kelp {

void JoystickSystem::EnterState(JoystickState state) {
    Model.joystickState = state;
    OnStateChanged.Raise(state);
}

void JoystickSystem::SetJoystickPause() {
    EnterState(JoystickState::Pause);
    Model.inputX = Model.inputY = 0;
    Model.direction = Vec2(0);
}

} // namespace kelp

#include "shooter/stage/GameInput.h"

#include "engine/scene/SceneObject.h"
#include "home/joystick/JoystickSystem.h"
#include "shooter/stage/GameManager.h"

namespace kelp {

KELP_COMPONENT(GameInput);

void GameInput::OnEnable() {
    JoystickSystem& joystick = GetSystem<JoystickSystem>();
    // A camera shot at home may have been cut short with the stick still locked.
    if (joystick.IsPaused()) joystick.EnterState(JoystickState::Wait);
    // Dragging counts too: the finger may have come down before the stage was ready.
    WhileActive(joystick.OnStateChanged, [this] {
        if (IsControlPlayer()) FinishingScreenTutor();
    });
}

void GameInput::OnStart() {
    screenTouchTutor->SetActive(!GameManager::Instance().hasFinishedTouchTutor.Value());
}

void GameInput::FinishingScreenTutor() {
    if (!screenTouchTutor->IsActiveSelf()) return;
    GameManager& manager = GameManager::Instance();
    manager.hasFinishedTouchTutor.SetValue(true);
    manager.gameState.SetValue(GameState::Playing);
    screenTouchTutor->SetActive(false);
}

bool GameInput::IsControlPlayer() const {
    return GetSystem<JoystickSystem>().IsHeld();
}

const JoystickModel& GameInput::GetJoystick() {
    return GetSystem<JoystickSystem>().Model;
}

} // namespace kelp

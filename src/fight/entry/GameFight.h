#pragma once

#include "core/elements/GenericSceneElement.h"

namespace kelp {

KELP_ENUM(GameFightState, Null, Standby, Playing, Pause, Win, Failed);

/// A fight's phases as a scene element. It only follows what it is told: the stage obeys GameManager's game state.
class GameFight : public GenericSceneElement<GameFight, GameFightState> {
public:
    void PauseGame() { StateModel().SetCurrentState(GameFightState::Pause); }
    void GameWin() { StateModel().SetCurrentState(GameFightState::Win); }
    void GameFailed() { StateModel().SetCurrentState(GameFightState::Failed); }

private:
    void OnInit(const std::any& data) override;
    void OnStart() override;
};

/// Goes straight on to playing.
class GameFightStandbyState : public PhaseState<GameFight> {
    void begin() override;
};

class GameFightPlayingState : public PhaseState<GameFight> {
    void begin() override { Log::Info("GameFightPlayingState begin..."); }
};

class GameFightPauseState : public PhaseState<GameFight> {
    void begin() override { Log::Info("GameFightPauseState begin..."); }
};

class GameFightWinState : public PhaseState<GameFight> {};
class GameFightFailedState : public PhaseState<GameFight> {};

} // namespace kelp

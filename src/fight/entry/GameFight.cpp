/*
 * Registers the five phases and the moves between them, then starts in Standby, which passes
 * straight on to Playing. OnInit has to come before OnStart, as the first phase must be known by
 * then.
 */
#include "fight/entry/GameFight.h"

namespace kelp {

KELP_COMPONENT(GameFight);

void GameFight::OnInit(const std::any& /*data*/) {
    Log::Info("GameFight OnInit...");
    AddState(std::make_shared<GameFightStandbyState>(), GameFightState::Standby);
    AddState(std::make_shared<GameFightPlayingState>(), GameFightState::Playing);
    AddState(std::make_shared<GameFightPauseState>(), GameFightState::Pause);
    AddState(std::make_shared<GameFightWinState>(), GameFightState::Win);
    AddState(std::make_shared<GameFightFailedState>(), GameFightState::Failed);

    // Pause, Win and Failed are entered from Playing only. Pause and Failed lead back to it, while
    // Win has no way out.
    AddStateTransition<GameFightStandbyState, GameFightPlayingState>();
    AddStateTransition<GameFightPlayingState, GameFightPauseState>();
    AddStateTransition<GameFightPauseState, GameFightPlayingState>();
    AddStateTransition<GameFightPlayingState, GameFightWinState>();
    AddStateTransition<GameFightPlayingState, GameFightFailedState>();
    AddStateTransition<GameFightFailedState, GameFightPlayingState>();
}

void GameFight::OnStart() {
    Log::Info("GameFight Start...");
    StateModel().SetCurrentState(GameFightState::Standby);
}

void GameFightStandbyState::begin() {
    Log::Info("GameFightStandbyState begin...");
    // Relies on the Standby to Playing transition registered in OnInit.
    _context->StateModel().SetCurrentState(GameFightState::Playing);
}

} // namespace kelp

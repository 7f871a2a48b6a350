/*
 * Polls once a frame until the resources are loaded, then starts the game at the end of a frame.
 */
#include "shooter/stage/LaunchGame.h"

#include "shooter/stage/GameManager.h"

namespace kelp {

KELP_COMPONENT(LaunchGame);

bool LaunchGame::IsLoading() {
    return !GameManager::Instance().IsResourceLoadDown();
}

Routine LaunchGame::StartDelay() {
    while (IsLoading()) co_yield Wait::Frame();
    co_yield Wait::EndOfFrame();
    GameManager::Instance().StartGame();
}

} // namespace kelp

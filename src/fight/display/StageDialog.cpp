/*
 * Swaps the game state on enabling and puts back `oriGameState` on disabling, doing neither when
 * no manager exists.
 */
#include "fight/display/StageDialog.h"

namespace kelp {

void StageDialog::OnEnable() {
    ++showing;
    GameManager* manager = GameManager::Existing();
    if (!manager) return;
    oriGameState = manager->gameState.Value();
    manager->gameState.SetValue(heldState);
}

void StageDialog::OnDisable() {
    if (GameManager* manager = GameManager::Existing()) manager->gameState.SetValue(oriGameState);
}

bool StageDialog::IsOpen() const {
    return IsActive() && !IsHiding();
}

void StageDialog::WatchAd(RewardPos pos, ADCallback onCompleted) {
    // Remembers which showing asked: an answer requested in showing 1 is dropped if it arrives
    // during showing 2.
    const auto answer = [this, onCompleted, askedIn = showing](bool success) {
        if (IsOpen() && askedIn == showing) onCompleted(success);
    };
    ADMudule::ShowRewardedAd(EnumName(pos), IfAlive(this, answer));
}

} // namespace kelp

#pragma once

#include "core/ads/ADMudule.h"
#include "shooter/stage/GameManager.h"
#include "ui/dialogs/Dialog.h"

namespace kelp {

/// Base of the screens behind which the stage stands still. While enabled it holds the game state at a value of its
/// own; once it has finished hiding, the state becomes `oriGameState`.
class StageDialog : public Dialog {
protected:
    explicit StageDialog(GameState heldState) : heldState(heldState) {}

    /// An override calls this one.
    void OnEnable() override;
    void OnDisable() override;

    /// Shown, and not yet answered.
    bool IsOpen() const;
    /// Shows a rewarded ad. Its answer is dropped if the screen has been answered otherwise meanwhile.
    void WatchAd(RewardPos pos, ADCallback onCompleted);

    GameState oriGameState = GameState::BeReady; // the state it found, unless a button chose another

private:
    GameState heldState;
    int showing = 0; // counts them, so that a late ad is not taken for one of the next showing
};

} // namespace kelp

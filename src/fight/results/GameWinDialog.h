#pragma once

#include "fight/results/GameResultDialog.h"

namespace kelp {

/// Ends a won stage.
class GameWinDialog : public GameResultDialog {
public:
    KELP_FIELDS_FROM(GameResultDialog, adsButton, continueButton)

    GameWinDialog() : GameResultDialog(GameState::Success) {}

    /// Leaving it also moves on to the next level, and unlocks it.
    void Show();

private:
    void OnEnable() override;
    void HandOver(const std::vector<RewardData>& awards) override;

    void OnAdsClicked() { LeaveWithMoreCoins(RewardPos::GameWin); }
    void OnContiuneClicked() { Leave(); }

    Ref<Button> adsButton;
    Ref<Button> continueButton;
    bool levelsRaised = false; // once per showing, however often it is left
};

} // namespace kelp

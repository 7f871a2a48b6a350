#pragma once

#include "fight/results/GameResultDialog.h"

namespace kelp {

class SwapImage;

/// Ends a stage that was lost or given up, with the awards earned so far.
class GameFailDialog : public GameResultDialog {
public:
    KELP_FIELDS_FROM(GameResultDialog, relifeAdsButton, dropGameButton, newRecordText, newRecordSwapImage)

    GameFailDialog() : GameResultDialog(GameState::Failure) {}

    void Show();

private:
    void OnEnable() override;
    void HandOver(const std::vector<RewardData>& awards) override;

    void UpdateTimeRecord();
    void OnRelifeAdsClicked() { LeaveWithMoreCoins(RewardPos::PlayerRelife); }
    void OnDropGameClicked() { Leave(); }

    Ref<Button> relifeAdsButton; // more coins, not a relive
    Ref<Button> dropGameButton;
    Ref<Text> newRecordText;
    Ref<SwapImage> newRecordSwapImage;
};

} // namespace kelp

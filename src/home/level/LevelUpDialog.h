#pragma once

#include "core/goods/RewardData.h"
#include "core/save/PersistenceData.h"
#include "ui/dialogs/Dialog.h"

namespace kelp {

class AwardItem;
class Text;

/// Lists the rewards of a new level, and pays them on its one button.
class LevelUpDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, awardItemTpl, claimButton, levelText)

    /// `onClaimed` runs once the rewards are paid, and may show the next level.
    void Show(int level, Action onClaimed);

private:
    void AwakeHandle() override;
    void OnEnable() override;
    void FillAwards(int level);
    void OnClaimClicked();

    Ref<AwardItem> awardItemTpl; // hidden; its copies stand beside it
    Ref<Button> claimButton;
    Ref<Text> levelText;
    std::vector<RewardData> gameAwards;
    Action afterClaim;
};

/// Opens the level-up screen for each level whose rewards are still to be claimed, one after the other.
class LevelUpChecker : public Component {
private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { StartRoutine(CheckAfterReveal()); }
    void OnDisable() override;
    /// A level won in a burrow must not cover the camera's trip to the new area.
    Routine CheckAfterReveal();
    void Checking();

    PersistenceData<int> lastLevel; // saved with the claim, so that quitting on the screen loses nothing
    Ref<LevelUpDialog> openDialog;
};

} // namespace kelp

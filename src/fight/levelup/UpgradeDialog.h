#pragma once

#include "core/app/ComponentSingleton.h"
#include "fight/display/StageDialog.h"

namespace kelp {

class Text;
class UpgradeItem;

/// The level-ups that wait for their choice. They are offered only while the stage is being played, so never behind
/// or over another screen of the fight, and they end with the fight's scene.
class UpgradeQueue : public ComponentSingleton<UpgradeQueue> {
public:
    void Add();

    int chooseCount = 0; // includes the one on offer

private:
    void OnFrame() override { OfferIfPlaying(); }
    void OfferIfPlaying() const;
};

/// Offers three abilities for each waiting level-up. STGUtils::ShowUpgradeDialogWithCheck asks for one.
class UpgradeDialog : public StageDialog {
public:
    KELP_FIELDS_FROM(Dialog, UpgradeItemTpl, freshRoot, freshButton, coinButton, levelText, coinCostText, weaponButton,
                     freshCoinCost)

    UpgradeDialog() : StageDialog(GameState::Pausing) {}

    void Show();
    /// A card has been tapped.
    void ProcessFirstChoosed();
    void OnConfirmClicked() { ConfirmSkillsChoose(); }

    /// The cards on offer.
    std::vector<Ref<UpgradeItem>> upgradeItems;

private:
    void AwakeHandle() override;
    void OnEnable() override;

    /// A new offer, with a redraw of its own.
    void Fresh();
    void FreshSkillList();
    void ConfirmSkillsChoose();
    void StartFreshSkills();
    void OnFreshClicked();
    void OnCoinFreshClicked();
    static void OnWeaponTipsClicked();

    Ref<UpgradeItem> UpgradeItemTpl;
    Ref<SceneObject> freshRoot; // holds the two redraw buttons
    Ref<Button> freshButton;
    Ref<Button> coinButton;
    Ref<Text> levelText;
    Ref<Text> coinCostText;
    Ref<Button> weaponButton;
    int freshCoinCost = 30;
    int skillFreshedTimes = 0;
};

} // namespace kelp

/*
 * Fills and runs a dialog for one purchase reward at a time, the first or the second, as
 * nowRewardType says. Show looks up the reward's row and paints it, then activates the dialog;
 * OnEnable chooses between the claim button and the shop button from what ShopSystem allows at
 * that moment. A tap on either button closes the dialog.
 */
#include "meta/shop/offers/FirstPayRewardDialog.h"

#include "core/analytics/StaticModule.h"
#include "core/purchases/IAPItemData.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "meta/shop/screens/ShopDialog.h"
#include "meta/tasks/screens/TaskRewardDesUI.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/rewards/RewardEntry.h"

namespace kelp {

KELP_COMPONENT(FirstPayRewardDialog);

void FirstPayRewardDialog::Show() {
    const IAPItemData* row = GetSystem<ShopSystem>().GetPayRewardData(nowRewardType);
    if (!row) return;
    ShowRewards(*row);
    textTitle->SetText(LocalizationManager::GetTextByTag(row->TitleNameTag));
    textDes->SetText(LocalizationManager::GetTextByTag(row->DesTag));
    firstPanel->SetActive(nowRewardType == PayRewardType::First);
    secondPanel->SetActive(nowRewardType == PayRewardType::Second);
    StaticModule::FirstPayRewardShow();
    Activate();
}

// The slots are fixed, so those past the last reward are switched off: with four slots and two
// rewards, places 0 and 1 are filled and 2 and 3 hidden. Rewards beyond the number of slots are
// not drawn.
void FirstPayRewardDialog::ShowRewards(const IAPItemData& row) {
    for (std::size_t place = 0; place < rewardEntrys.size(); ++place) {
        const bool isUsed = place < row.Rewards.size();
        rewardEntrys[place]->Object().SetActive(isUsed);
        if (isUsed) rewardEntrys[place]->Refresh(row.Rewards[place], rewardDesUI->ShowOnTap());
    }
}

void FirstPayRewardDialog::OnEnable() {
    const ShopSystem& shop = GetSystem<ShopSystem>();
    const bool isFirst = nowRewardType == PayRewardType::First;
    const bool isSecond = nowRewardType == PayRewardType::Second;
    const bool canShow = (isFirst && shop.CanShowFirstPayReward()) || (isSecond && shop.CanShowSecondPayReward());
    const bool canClaim = (isFirst && shop.CanClaimFirstPayReward()) || (isSecond && shop.CanClaimSecondPayReward());
    // ClickClaim leaves the button locked, so it has to be released whenever the dialog opens.
    btnClaim->SetInteractable(true);
    btnClaim->Object().SetActive(canClaim);
    // Claiming goes before the way to the shop, so the two buttons are not up together.
    btnGoToShop->Object().SetActive(canShow && !canClaim);
    WhileActive(btnGoToShop->OnClick, [this] { ClickGoToShop(); });
    WhileActive(btnClaim->OnClick, [this] { ClickClaim(); });
}

void FirstPayRewardDialog::ClickGoToShop() {
    GetDialog<ShopDialog>().Show();
    DeactivateDirectly();
}

void FirstPayRewardDialog::ClickClaim() {
    // Locked before anything else, so that a second tap while the dialog closes does not claim
    // again.
    btnClaim->SetInteractable(false);
    DeactivateDirectly();
    GetSystem<ShopSystem>().HandleClaimPayReward();
}

} // namespace kelp

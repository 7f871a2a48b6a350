#pragma once

#include "meta/shop/ShopSystem.h"
#include "ui/dialogs/Dialog.h"

namespace kelp {

class RewardEntry;
class TaskRewardDesUI;
class Text;

/// Shows the reward for the first purchase, and after it the second: to claim if earned, else with a way to the shop.
class FirstPayRewardDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, btnGoToShop, btnClaim, rewardEntrys, textTitle, textDes, firstPanel, secondPanel,
                     rewardDesUI)

    /// Stays closed when there is no reward to show.
    void Show();

private:
    void OnEnable() override;
    void ShowRewards(const IAPItemData& row);
    void ClickGoToShop();
    void ClickClaim();

    Ref<Button> btnGoToShop, btnClaim;
    std::vector<Ref<RewardEntry>> rewardEntrys;
    Ref<Text> textTitle, textDes;
    Ref<SceneObject> firstPanel, secondPanel;
    Ref<TaskRewardDesUI> rewardDesUI;
    PayRewardType nowRewardType = PayRewardType::Null;
};

} // namespace kelp

/*
 * Sells the product that removes ads, looked up in the app's model. Activate does not open the
 * dialog without a product, and OnEnable fills in the price and the extra rewards, so callers have
 * nothing to pass in. A paid purchase grants the rewards, closes the dialog and is counted by
 * TaskSystem.
 */
#include "meta/shop/offers/RemoveADDialog.h"

#include "core/analytics/StaticModule.h"
#include "core/app/App.h"
#include "core/config/VDebug.h"
#include "core/purchases/IAPModule.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Animator.h"
#include "meta/shop/ShopRows.h"
#include "meta/shop/ShopTill.h"
#include "meta/tasks/TaskSystem.h"
#include "meta/tasks/screens/TaskRewardDesUI.h"
#include "ui/rewards/RewardEntry.h"

namespace kelp {

KELP_COMPONENT(RemoveADDialog);

void RemoveADDialog::Activate() {
    if (App::Instance().Model.GetRemoveADProduct()) Dialog::Activate();
}

void RemoveADDialog::OnEnable() {
    const IAPItemData* product = App::Instance().Model.GetRemoveADProduct();
    if (!product) return;
    ShowExtras(*product);
    WhileActive(_btnBuy->OnClick, [this, product] { ClickBuy(*product); });
    _textPrice->SetText(ShopTill::CashPriceText(*product));
}

void RemoveADDialog::ShowExtras(const IAPItemData& product) {
    rewardEntry->Object().SetActive(false);
    // Rows from an earlier opening are still here, since closing does not clear them.
    DestroyRows(allRewardEntrys);
    for (const RewardData& reward : product.Rewards) {
        // The removal is what the dialog itself sells, so it gets no row: a product with RemoveAD
        // and diamonds shows one extra.
        if (reward.Goods() == GoodIDs::RemoveAD) continue;
        allRewardEntrys.push_back(AddShopRow(
            *rewardEntry, *rewardRoot, [&](RewardEntry& entry) { entry.Refresh(reward, rewardDesUI->ShowOnTap()); }));
    }
}

void RemoveADDialog::ClickBuy(const IAPItemData& product) {
    // The payment may finish after the dialog is gone. The grant therefore relies on the product
    // alone, which must outlive the purchase, and screen is tested before it is closed.
    IAPModule::Purchase(product, [&product, screen = Ref<RemoveADDialog>(this)](bool isPaid) {
        if (!isPaid) return;
        StaticModule::PurchaseRemoveAD();
        ShopTill::GrantRewards(product, false, true);
        VDebug::Log("Use purchase Ad removed");
        if (screen) screen->Deactivate();
        ShopTill::ToastOutcome(true);
        GetSystem<TaskSystem>().AddShopBuyItemCount();
    });
}

} // namespace kelp

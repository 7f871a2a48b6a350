/*
 * Takes payment for catalogue rows and hands out what they hold. A store purchase runs from
 * BuyPack through the store's answer to Deliver, which grants the rewards, records the purchase
 * with ShopSystem and counts it for the tasks. SpendDiamonds only takes the price, and granting is
 * left to its caller.
 */
#include "meta/shop/ShopTill.h"

#include "core/analytics/StaticModule.h"
#include "core/app/App.h"
#include "core/goods/RewardClaimHandle.h"
#include "core/purchases/IAPModule.h"
#include "meta/shop/ShopSystem.h"
#include "meta/tasks/TaskSystem.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/screens/FloatingWindow.h"

namespace kelp {

std::string ShopTill::CashPriceText(const IAPItemData& row) {
    return IAPModule::GetLocalPriceStr(row.StoreId, Format("${0:0.00}", row.PriceData.Price));
}

std::string ShopTill::GoodsPriceText(const IAPPriceData& price) {
    return Format("{0}", price.Price);
}

bool ShopTill::SpendDiamonds(const IAPItemData& row, UseCurrencyType reason) {
    PersistenceData<int>& diamonds = App::Instance().CurrencyModel.Diamond;
    if (row.PriceData.Price > static_cast<float>(diamonds.Value())) return false;
    const int price = static_cast<int>(row.PriceData.Price);
    diamonds.Add(-price);
    StaticModule::UseDiamond(price, reason);
    GetSystem<TaskSystem>().AddCostDiamondCount(price);
    return true;
}

void ShopTill::BuyPack(const IAPItemData& row, Action onBought) {
    // The answer can come much later, so the callback holds the row by reference, which works only
    // for catalogue rows and not for a temporary copy. The caller's action is copied.
    IAPModule::Purchase(row, [&row, onBought](bool isSuccess) {
        ToastOutcome(isSuccess);
        if (!isSuccess) return;
        Deliver(row);
        Invoke(onBought);
    });
}

void ShopTill::Deliver(const IAPItemData& row) {
    using enum ShopItemType;
    ShopSystem& shop = GetSystem<ShopSystem>();
    // The first-purchase check has to come before HandleBuyDiamond, which records the id and would
    // turn the double grant into a single one.
    GrantRewards(row, row.ItemType == Diamond && shop.IsFirstBuyDiamond(row.IntID));
    if (row.ItemType == Diamond) shop.HandleBuyDiamond(row.IntID);
    if (row.ItemType == GiftPackOnce || row.ItemType == GiftPackNormal) shop.HandleBuyGiftPack(row);
    GetSystem<TaskSystem>().AddShopBuyItemCount();
}

void ShopTill::GrantRewards(const IAPItemData& row, bool isDouble, bool showAnim) {
    for (const RewardData& reward : row.Rewards)
        RewardClaimHandle::ClaimReward(reward, GetRewardWay::Shop, isDouble, showAnim);
}

void ShopTill::ToastOutcome(bool isSuccess) {
    FloatingWindow::Instance().Show(LocalizationManager::GetTextByTag(isSuccess ? "iap_success" : "iap_failed"));
}

} // namespace kelp

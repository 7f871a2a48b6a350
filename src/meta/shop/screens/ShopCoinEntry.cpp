/*
 * Shows the shop's coin rows and pays out their coins. A row priced in goods is bought with
 * diamonds; one priced with an ad is the daily exchange, which is free, costs an ad or waits on a
 * countdown. All three ways to pay meet in GrantCoins. Refresh chooses which buttons are up, and
 * runs on opening, at an interval and when the free count changes.
 */
#include "meta/shop/screens/ShopCoinEntry.h"

#include "core/ads/ADMudule.h"
#include "core/analytics/StaticModule.h"
#include "core/goods/RewardClaimHandle.h"
#include "core/time/DataFormater.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "meta/shop/ShopRows.h"
#include "meta/shop/ShopSystem.h"
#include "meta/shop/ShopTill.h"
#include "meta/tasks/TaskSystem.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_COMPONENT(ShopCoinEntry);
KELP_COMPONENT(ShopCoinPanel);

namespace {

void GrantCoins(const IAPItemData& row) {
    // A copy, because Count in the catalogue is not the payout: GetExchangeFreeReward works that
    // out, and the result must not be written back into the row.
    RewardData reward = row.Rewards.at(0);
    reward.Count = ShopSystem::GetExchangeFreeReward(row);
    RewardClaimHandle::ClaimReward(reward, GetRewardWay::Shop, false, false);
    GetSystem<TaskSystem>().AddShopBuyItemCount();
}

// Free and ad exchanges both report to ShopSystem here, before the coins are handed out.
void TakeDailyExchange(const IAPItemData& row) {
    GetSystem<ShopSystem>().HandleExchangeFree();
    GrantCoins(row);
}

} // namespace

// OnEnable's Refresh reads ItemData straight away, which is why this has to run while the row is
// still hidden.
void ShopCoinEntry::Init(const IAPItemData& row) {
    ItemData = &row;
    ShowAtNativeSize(*icon, row.Icon);
    textCount->SetText(std::to_string(ShopSystem::GetExchangeFreeReward(row)));
    textPrice->SetText(ShopTill::GoodsPriceText(row.PriceData));
    Refresh();
}

void ShopCoinEntry::OnEnable() {
    WhileActive(btnBuy->OnClick, [this] { ClickBuy(); });
    WhileActive(btnFree->OnClick, [this] { ClickFree(); });
    WhileActive(btnAD->OnClick, [this] { ClickAD(); });
    WhileActive(GetSystem<ShopSystem>().ExchangeFreeCount.OnValueChange, [this](int, int) { Refresh(); });
    Refresh(); // the day or the language may have changed while the shop was closed
}

void ShopCoinEntry::OnFrame() {
    if (countdownInterval.HasPassed()) Refresh();
}

void ShopCoinEntry::Refresh() {
    const ShopSystem& shop = GetSystem<ShopSystem>();
    const bool isDaily = ItemData->PriceData.PriceType == IAPPriceType::AD;
    btnBuy->Object().SetActive(ItemData->PriceData.PriceType == IAPPriceType::Goods);
    btnFree->Object().SetActive(isDaily && shop.CanExchangeFree());
    btnAD->Object().SetActive(isDaily && shop.CanExchangeByAD());
    countDownPanel->SetActive(isDaily && shop.CheckExchangeNoTimes());
    textCountDown->SetText(DataFormater::ToTimeString(shop.ExchangeFreeRemainTime()));
    textDes->SetText(LocalizationManager::GetTextByTag("shop_exchange_icon_des", ItemData->Rewards.at(0).Count));
}

void ShopCoinEntry::ClickBuy() {
    const bool isPaid = ShopTill::SpendDiamonds(*ItemData, UseCurrencyType::Exchange);
    if (isPaid) GrantCoins(*ItemData);
    ShopTill::ToastOutcome(isPaid);
}

void ShopCoinEntry::ClickFree() {
    // Refresh runs at intervals, so the button can lag behind the shop's state; the right to a
    // free exchange is checked again on the tap.
    if (GetSystem<ShopSystem>().CanExchangeFree()) TakeDailyExchange(*ItemData);
}

void ShopCoinEntry::ClickAD() {
    if (!GetSystem<ShopSystem>().CanExchangeByAD()) return;
    // Captures the row and not the entry, so the coins still arrive if the entry is gone by the
    // time the ad ends. An ad that was not watched gives nothing.
    ADMudule::ShowRewardedAd(EnumName(RewardPos::ShopExchange), [row = ItemData](bool watched) {
        if (watched) TakeDailyExchange(*row);
    });
}

void ShopCoinPanel::CreateAllCoinEntry(const std::vector<const IAPItemData*>& rows) {
    if (!shopCoinEntries.empty()) return;
    for (const IAPItemData* row : rows)
        shopCoinEntries.push_back(AddShopRow(*coinEntry, *itemRoot, [row](ShopCoinEntry& entry) { entry.Init(*row); }));
}

} // namespace kelp

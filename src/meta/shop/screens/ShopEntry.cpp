/*
 * Puts one catalogue row up for sale and settles the purchase. Refresh stores the row and shows
 * the button that fits its price type, cash or goods. Both buttons end in Settle, which grants the
 * rewards if the row was paid for and shows the outcome either way. Until a row is set, taps do
 * nothing.
 */
#include "meta/shop/screens/ShopEntry.h"

#include "core/analytics/StaticModule.h"
#include "core/purchases/IAPModule.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "meta/shop/ShopRows.h"
#include "meta/shop/ShopTill.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_COMPONENT(ShopEntry);

namespace {

void Settle(const IAPItemData& row, bool isPaid) {
    if (isPaid) ShopTill::GrantRewards(row);
    ShopTill::ToastOutcome(isPaid);
}

} // namespace

void ShopEntry::Refresh(const IAPItemData& row) {
    ItemData = &row;
    const IAPPriceType payment = row.PriceData.PriceType;
    ShowAtNativeSize(*icon, row.Icon);
    yellowBGObj->SetActive(payment == IAPPriceType::Goods);
    // Ad removal is shown by its title, not by an amount. Other types need at least one reward, as
    // at(0) throws on an empty list.
    textInfo->SetText(row.ItemType == ShopItemType::RemoveAD ? LocalizationManager::GetTextByTag(row.TitleNameTag)
                                                             : Format("+{0}", row.Rewards.at(0).Count));
    btnBuy->Object().SetActive(payment == IAPPriceType::Cash);
    btnExchange->Object().SetActive(payment == IAPPriceType::Goods);
    if (payment == IAPPriceType::Cash) textCashPrice->SetText(ShopTill::CashPriceText(row));
    textExchangePrice->SetText(ShopTill::GoodsPriceText(row.PriceData));
}

void ShopEntry::OnEnable() {
    WhileActive(btnBuy->OnClick, [this] { ClickBuy(); });
    WhileActive(btnExchange->OnClick, [this] { ClickExchange(); });
}

void ShopEntry::ClickBuy() {
    // Captures the row itself, so a payment that ends after the entry is gone, or shows another
    // row, still settles the one that was tapped.
    if (ItemData) IAPModule::Purchase(*ItemData, [row = ItemData](bool isPaid) { Settle(*row, isPaid); });
}

void ShopEntry::ClickExchange() {
    if (ItemData) Settle(*ItemData, ShopTill::SpendDiamonds(*ItemData, UseCurrencyType::Exchange));
}

} // namespace kelp

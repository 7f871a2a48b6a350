/*
 * Sells one chest per row, for keys, diamonds or a watched ad, and shows the chests only when the
 * equipment system allows it. Enabling a row looks up its catalogue entry and subscribes to the
 * wallet and to the saved ad records, so a payment or a new shop day redraws it. All ways of
 * paying end in OpenChest, which opens the dialog and then counts the opening for statistics and
 * tasks.
 */
#include "meta/shop/chests/ShopCJBXEntry.h"

#include "core/ads/ADMudule.h"
#include "core/analytics/StaticModule.h"
#include "core/app/App.h"
#include "core/goods/GoodsConfig.h"
#include "core/purchases/IAPConfig.h"
#include "core/time/DataFormater.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/UiRect.h"
#include "fight/equipment/EquipSystem.h"
#include "meta/shop/ShopRows.h"
#include "meta/shop/ShopSystem.h"
#include "meta/shop/ShopTill.h"
#include "meta/shop/chests/ShopChestDialog.h"
#include "meta/tasks/TaskSystem.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_COMPONENT(ShopCJBXEntry);
KELP_COMPONENT(ShopChestPanel);

namespace {

constexpr Vec2 OpenPanelSize{1080, 1200};
constexpr Vec2 LockedPanelSize{1080, 800};

AppCurrencyModel& Wallet() {
    return App::Instance().CurrencyModel;
}

std::string TextOrNothing(const std::string& tag) {
    return tag.empty() ? "" : LocalizationManager::GetTextByTag(tag);
}

} // namespace

void ShopCJBXEntry::OnEnable() {
    iAPItemData = IAPConfig::Instance().GetConfigByID(id);
    // A row without a catalogue entry switches itself off before it subscribes to anything, since
    // the refreshes and clicks use the entry without checking it.
    if (!iAPItemData) return Object().SetActive(false);
    WhileActive(btnBuy->OnClick, [this] { ClickBuy(); });
    if (btnAD) WhileActive(btnAD->OnClick, [this] { ClickAD(); });
    // Ad records are saved both when an ad is used and when the day changes, so this hides the ad
    // button after an opening and brings it back after a reset.
    WhileActive(GetSystem<ShopSystem>().ShopBuyByADStr.OnValueChange,
                [this](const auto&, const auto&) { RefreshAD(); });
    WhileActive(Wallet().GoldenKey.OnValueChange, [this](int, int) { Refresh(); });
    WhileActive(Wallet().SilverKey.OnValueChange, [this](int, int) { Refresh(); });
    Refresh();
}

void ShopCJBXEntry::OnFrame() {
    // The countdown text changes with time alone, which no subscription reports, so it is redrawn
    // at an interval and not on each frame.
    if (countdownInterval.HasPassed()) RefreshAD();
}

void ShopCJBXEntry::Refresh() {
    textName->SetText(TextOrNothing(iAPItemData->TitleNameTag));
    textDes->SetText(TextOrNothing(iAPItemData->DesTag));
    textPrice->SetText(ShopTill::GoodsPriceText(iAPItemData->PriceData));
    // The same test decides the payment in ClickBuy, so the panel on show matches what a click
    // will take.
    const bool paysWithKeys = PayableKeys() != nullptr;
    if (buyDiamondPanel) buyDiamondPanel->SetActive(!paysWithKeys);
    if (buyKeyPanel) buyKeyPanel->SetActive(paysWithKeys);
    if (buyKeyPanel && paysWithKeys) {
        const IAPPriceData& price = *iAPItemData->OtherPriceData;
        textPriceKey->SetText(ShopTill::GoodsPriceText(price));
        imgKey->SetSprite(GoodsConfig::Instance().Get(static_cast<GoodIDs>(price.ID)).Icon);
    }
    RefreshAD();
}

void ShopCJBXEntry::RefreshAD() {
    const ShopSystem& shop = GetSystem<ShopSystem>();
    // One opening by ad uses up the interval. The count goes back to 0 in
    // ShopSystem::CheckShopDate, not when the countdown reaches its end.
    const bool mustWait = shop.GetBuyByADSum(id) > 0;
    if (btnAD) btnAD->Object().SetActive(!mustWait);
    if (!textCountDown) return;
    textCountDown->Object().SetActive(mustWait);
    if (ShopSystem::GetChestIntervalDay(id) > 0)
        textCountDown->SetText(LocalizationManager::GetTextByTag(
            "shop_chest_free_time", DataFormater::ToTimeString(shop.GetChestBuyByADWaitTime(id))));
}

PersistenceData<int>* ShopCJBXEntry::PayableKeys() const {
    const std::optional<IAPPriceData>& price = iAPItemData->OtherPriceData;
    // A row without a second price counts as Null and so takes no keys, as does one whose second
    // price is in any other goods.
    const GoodIDs kind = price ? static_cast<GoodIDs>(price->ID) : GoodIDs::Null;
    if (kind != GoodIDs::SilverKey && kind != GoodIDs::GoldenKey) return nullptr;
    PersistenceData<int>& keys = kind == GoodIDs::SilverKey ? Wallet().SilverKey : Wallet().GoldenKey;
    // With a price of 2, a wallet of 2 keys pays and a wallet of 1 gives null, which sends the
    // buyer to diamonds.
    return price->Price <= static_cast<float>(keys.Value()) ? &keys : nullptr;
}

void ShopCJBXEntry::ClickBuy() {
    if (PersistenceData<int>* keys = PayableKeys())
        keys->Add(-static_cast<int>(iAPItemData->OtherPriceData->Price));
    else if (!ShopTill::SpendDiamonds(*iAPItemData, UseCurrencyType::OpenChest))
        return;
    OpenChest(*iAPItemData);
}

void ShopCJBXEntry::ClickAD() {
    // The callback holds the catalogue row and not this component, so an ad that ends after the
    // row has gone still records the opening and gives the chest.
    ADMudule::ShowRewardedAd(Format("{0}_{1}", EnumName(RewardPos::ShopCJBX), id), [row = iAPItemData](bool watched) {
        if (!watched) return;
        GetSystem<ShopSystem>().HandleBuyByAD(row->IntID);
        OpenChest(*row);
    });
}

void ShopCJBXEntry::OpenChest(const IAPItemData& row) {
    GetDialog<ShopChestDialog>().Show(row);
    GetSystem<ShopSystem>().OpenChestCount.Add(1);
    StaticModule::ShopOpenChest(row.IntID);
    GetSystem<TaskSystem>().AddShopBuyItemCount();
    GetSystem<TaskSystem>().AddShopOpenChestCount();
}

void ShopChestPanel::OnEnable() {
    // Read only on enabling, so a panel that is already on screen keeps its state until it is
    // enabled again.
    const bool isOpen = GetSystem<EquipSystem>().CanShow();
    chestObj->SetActive(isOpen);
    lockedObj->SetActive(!isOpen);
    GetRect().SetSize(isOpen ? OpenPanelSize : LockedPanelSize);
}

} // namespace kelp

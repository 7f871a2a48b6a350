/*
 * Opens the shop, readies its panels and keeps the ad banner away while it is up. Show has the
 * shop's date checked, switches on the panels and has the diamond and coin rows built, then
 * activates the dialog. OnEnable hides the banner and holds the scrolling column back for a
 * moment; OnDisable runs the caller's callback and may bring the banner back.
 */
#include "meta/shop/screens/ShopDialog.h"

#include "core/ads/ADMudule.h"
#include "core/analytics/StaticModule.h"
#include "core/jobs/JobUtils.h"
#include "core/purchases/IAPConfig.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "fight/talents/TalentTreeDialog.h"
#include "home/display/BuildMainUIPanel.h"
#include "home/offline/OfflineRewardSystem.h"
#include "meta/shop/ShopSystem.h"
#include "meta/shop/chests/ShopCJBXEntry.h"
#include "meta/shop/offers/GiftPackDialog.h"
#include "meta/shop/screens/ShopCoinEntry.h"
#include "meta/shop/screens/ShopDiamondEntry.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {

KELP_COMPONENT(ShopDialog);

namespace {

constexpr float ContentDelay = 0.1f; // seconds

} // namespace

void ShopDialog::Show(Action onClose) {
    GetSystem<ShopSystem>().CheckShopDate();
    downAction = std::move(onClose);
    // GiftPackPanel switches itself off when there is no pack, so it is switched on at each
    // opening to look again.
    giftPackPanel->Object().SetActive(true);
    shopChestPanel->Object().SetActive(true);

    const IAPConfig& catalogue = IAPConfig::Instance();
    diamondPanel->Object().SetActive(true);
    diamondPanel->CreateAllDiamondEntry(catalogue.FindAllByType(ShopItemType::Diamond));
    const bool hasOfflineIncome = OfflineRewardSystem::CheckOfflineRewardUnlock();
    coinPanel->Object().SetActive(hasOfflineIncome);
    // The coin rows are built at the first opening after offline income is unlocked; until then
    // the panel stays hidden.
    if (hasOfflineIncome) coinPanel->CreateAllCoinEntry(catalogue.FindAllByType(ShopItemType::Exchange));

    Activate();
    StaticModule::ShopShow();
}

void ShopDialog::OnEnable() {
    scrollViewObj->SetActive(false);
    JobUtils::Delay(this, ContentDelay, [this] { scrollViewObj->SetActive(true); });
    ADMudule::HideBanner();
}

void ShopDialog::OnDisable() {
    // While the game shuts down, neither the callback nor the banner is touched.
    if (Engine::Current().IsQuitting()) return;
    // Emptied before it is run, so a callback that opens the shop again does not lose the new
    // action. It also runs before the banner test, so a talent screen that it opens is taken into
    // account.
    Invoke(std::exchange(downAction, nullptr));
    // A fight and the growth screen keep the banner away for as long as they last.
    if (BuildMainUIPanel::Existing() && !DialogManager::Instance().IsActive<TalentTreeDialog>()) ADMudule::ShowBanner();
}

} // namespace kelp

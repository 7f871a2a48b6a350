/*
 * Offers the gift pack that ShopSystem names as next, either in a dialog or in a panel within the
 * shop. Both hand the pack to a GiftPackEntry, which draws and sells it. The dialog closes on a
 * purchase and plays the gains on the home display, while the panel listens for purchases and
 * timeouts and then asks for the next pack.
 */
#include "meta/shop/offers/GiftPackDialog.h"

#include "engine/canvas/Button.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "home/display/BuildMainUIPanel.h"
#include "meta/shop/ShopSystem.h"
#include "meta/shop/offers/GiftPackEntry.h"

namespace kelp {

KELP_COMPONENT(GiftPackDialog);
KELP_COMPONENT(GiftPackPanel);

namespace {

constexpr int FlyingGears = 10;

} // namespace

void GiftPackDialog::Show() {
    const IAPItemData* pack = GetSystem<ShopSystem>().GetNextGiftPackData();
    if (!pack) return;
    giftPackEntry->Init(*pack, IfAlive(this, [this, pack] { HandleBought(*pack); }));
    ActivateUnasked(); // as the home base starts, or after the offline reward
}

void GiftPackDialog::HandleBought(const IAPItemData& pack) {
    DeactivateDirectly();
    BuildMainUIPanel* display = BuildMainUIPanel::Existing();
    // Without a home display there is nothing to animate on, and the dialog has already been told
    // to close.
    if (!display) return;
    const auto holds = [&](GoodIDs goods) {
        return pack.CheckContainReward(RewardType::Good, static_cast<int>(goods));
    };
    if (holds(GoodIDs::Money)) display->ShowGetCoinRewardAnim();
    if (holds(GoodIDs::Diamond)) display->ShowGetDiamondRewardAnim();
    if (holds(GoodIDs::ZhuangBeiMoney)) display->ShowGetZhuangBeiMoneyRewardAnim(FlyingGears);
}

void GiftPackPanel::OnEnable() {
    WhileActive(GetSystem<ShopSystem>().buyGiftPackAction, [this] { Refresh(); });
    WhileActive(GetSystem<ShopSystem>().giftPackTimeOutAction, [this] { Refresh(); });
    Refresh();
}

// Once hidden, the panel stays so until it is activated from outside, as ShopDialog::Show does at
// each opening; OnEnable then asks for a pack anew.
void GiftPackPanel::Refresh() {
    if (const IAPItemData* pack = GetSystem<ShopSystem>().GetNextGiftPackData())
        giftPackEntry->Init(*pack, {});
    else
        Object().SetActive(false);
}

} // namespace kelp

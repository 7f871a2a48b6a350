/*
 * Draws one gift pack, with its rewards, prices and time left, and starts its purchase. Init must
 * come before the buy button can be tapped, since the tap reads the pack and the callback stored
 * there. The reward rows last from Init until the entry is disabled, so an entry that is shown
 * again needs another Init. For packs with a time limit, OnFrame keeps the countdown going.
 */
#include "meta/shop/offers/GiftPackEntry.h"

#include "core/time/DataFormater.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "meta/shop/ShopRows.h"
#include "meta/shop/ShopSystem.h"
#include "meta/shop/ShopTill.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/rewards/RewardEntry.h"

namespace kelp {

KELP_COMPONENT(GiftPackRewardItem);
KELP_COMPONENT(GiftPackEntry);

void GiftPackRewardItem::Refresh(const RewardData& reward) {
    RewardEntry::Paint(reward, *itemBGImg, *itemImg, *itemCount, *itemLevel);
}

void GiftPackEntry::Init(const IAPItemData& pack, Action callBack) {
    buyCallBack = std::move(callBack);
    MyIAPItemData = &pack;
    // Init may run again for another pack, whose rewards would otherwise join the old ones.
    DestroyRows(allRewardItems);
    for (const RewardData& reward : pack.Rewards)
        allRewardItems.push_back(
            AddShopRow(*giftPackRewardItem, *rewardRoot, [&](GiftPackRewardItem& item) { item.Refresh(reward); }));

    textOriginalPrice->SetText(Format("${0}", pack.OriginalPrice));
    textTitle->SetText(LocalizationManager::GetTextByTag(pack.TitleNameTag));
    textPrice->SetText(ShopTill::CashPriceText(pack));
    RefreshLook();
    if (pack.ValidTime > 0) RefreshTime();
}

void GiftPackEntry::RefreshLook() {
    const bool isOnce = MyIAPItemData->ItemType == ShopItemType::GiftPackOnce;
    oncePanel->SetActive(isOnce);
    normalPanel->SetActive(MyIAPItemData->ItemType == ShopItemType::GiftPackNormal);
    // A one-time pack takes sprite 0 and any other type sprite 1, so both lists need two sprites;
    // at() throws if one is missing.
    ShowAtNativeSize(*packBg, packBgSprites.at(isOnce ? 0 : 1));
    ShowAtNativeSize(*packIcon, packIconSprites.at(isOnce ? 0 : 1));
}

void GiftPackEntry::RefreshTime() {
    textTime->SetText(DataFormater::ToTimeString(GetSystem<ShopSystem>().GetGiftPackNormalRemainTime()));
}

void GiftPackEntry::OnEnable() {
    // This is the template the reward rows are made from, so it stays hidden itself.
    giftPackRewardItem->Object().SetActive(false);
    WhileActive(btnBuy->OnClick, [this] { ShopTill::BuyPack(*MyIAPItemData, buyCallBack); });
}

void GiftPackEntry::OnDisable() {
    DestroyRows(allRewardItems);
}

void GiftPackEntry::OnFrame() {
    // The null test has to come first, as a frame may arrive before Init has set a pack.
    if (!MyIAPItemData || MyIAPItemData->ValidTime <= 0 || !countdownInterval.HasPassed()) return;
    RefreshTime();
    GetSystem<ShopSystem>().CheckGiftPackTime();
}

} // namespace kelp

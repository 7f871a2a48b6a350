#pragma once

#include "core/goods/RewardData.h"
#include "engine/render/Sprite.h"

namespace kelp {

/// The shop list that a row belongs to. CJBX are the chests.
KELP_ENUM(ShopItemType, Exchange = 1, Diamond, RemoveAD, CJBX, GiftPackOnce, GiftPackNormal, PayReward);
KELP_ENUM(IAPProductType, Consumable, NonConsumable, Subscription);
/// Paid from the wallet, at the store, or by a rewarded ad.
KELP_ENUM(IAPPriceType, Goods = 1, Cash, AD);

/// What a catalogue row costs.
struct IAPPriceData {
    KELP_FIELDS(PriceType, ID, Price)

    IAPPriceType PriceType = IAPPriceType::Goods;
    int ID = 0;      // the goods paid with; only a chest's key price reads it, any other is in diamonds
    float Price = 0; // for Cash in US dollars; below 0 the row is granted without the store
};

/// One row of the shop's catalogue.
struct IAPItemData {
    KELP_FIELDS(IntID, ItemType, IsValid, TitleName, TitleNameTag, DesTag, Rewards, OriginalPrice, ValidTime, PriceData,
                OtherPriceData, Remarks, StoreId, Type, Icon)

    int ID() const { return IntID; }
    bool CheckContainReward(RewardType type, int goodsID) const {
        return std::ranges::any_of(
            Rewards, [=](const RewardData& reward) { return reward.Type == type && reward.GoodsID == goodsID; });
    }

    int IntID = 0;
    ShopItemType ItemType = ShopItemType::Exchange;
    bool IsValid = true;
    std::string TitleName; // for designers
    TextTag TitleNameTag;
    TextTag DesTag;
    std::vector<RewardData> Rewards;
    float OriginalPrice = 0; // US dollars; a gift pack shows it for comparison
    int ValidTime = 0;       // seconds that a normal gift pack stays on offer
    IAPPriceData PriceData;
    std::optional<IAPPriceData> OtherPriceData; // a chest's price in keys
    std::string Remarks;                        // for designers
    std::string StoreId;
    IAPProductType Type = IAPProductType::Consumable;
    Sprite Icon;
};

} // namespace kelp

#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "core/purchases/IAPItemData.h"

namespace kelp {

/// The catalogue of the shop and the store. Every finder keeps the order of its rows, and gives null for none.
class IAPConfig : public ScriptableConfigGroup<IAPItemData, IAPConfig> {
public:
    using Rows = std::vector<const IAPItemData*>;

    Rows FindAllByType(ShopItemType type) const;
    Rows FindAllGiftPackOnceDatas() const { return FindAllByType(ShopItemType::GiftPackOnce); }
    Rows FindAllGiftPackNormalDatas() const { return FindAllByType(ShopItemType::GiftPackNormal); }
    const IAPItemData* FindFirstPayRewardData() const { return GetConfigByID(FirstPayRewardID); }
    const IAPItemData* FindSecondPayRewardData() const { return GetConfigByID(SecondPayRewardID); }
    const IAPItemData* FindByStoreId(const std::string& storeId) const;

private:
    static constexpr int FirstPayRewardID = 501;
    static constexpr int SecondPayRewardID = 502;
};

} // namespace kelp

#include "core/purchases/IAPConfig.h"

namespace kelp {

KELP_TABLE(IAPConfig);

IAPConfig::Rows IAPConfig::FindAllByType(ShopItemType type) const {
    Rows rows;
    for (const IAPItemData& row : All())
        if (row.ItemType == type) rows.push_back(&row);
    return rows;
}

const IAPItemData* IAPConfig::FindByStoreId(const std::string& storeId) const {
    const auto row = std::ranges::find(All(), storeId, &IAPItemData::StoreId);
    return row == All().end() ? nullptr : &*row;
}

} // namespace kelp

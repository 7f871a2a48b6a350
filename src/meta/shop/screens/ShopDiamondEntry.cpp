/*
 * Lists the diamond packs and sells them for cash, with a bonus panel on those that ShopSystem
 * still counts as a first purchase. The entries are built once and kept. Each one checks its bonus
 * again when it is filled, enabled or bought, so the offer goes once it is used up.
 */
#include "meta/shop/screens/ShopDiamondEntry.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "meta/shop/ShopRows.h"
#include "meta/shop/ShopSystem.h"
#include "meta/shop/ShopTill.h"

namespace kelp {

KELP_COMPONENT(ShopDiamondEntry);
KELP_COMPONENT(ShopDiamondPanel);

void ShopDiamondEntry::Init(const IAPItemData& row) {
    ItemData = &row;
    ShowAtNativeSize(*icon, row.Icon);
    textCount->SetText(Format("{0}", row.Rewards.at(0).Count));
    // The bonus shown equals the pack itself: a Count of 60 reads 60 and +60.
    textDoubleCount->SetText(Format("+{0}", row.Rewards.at(0).Count));
    textPrice->SetText(ShopTill::CashPriceText(row));
    RefreshDouble();
}

void ShopDiamondEntry::OnEnable() {
    WhileActive(btnBuy->OnClick, [this] { ShopTill::BuyPack(*ItemData, IfAlive(this, [this] { RefreshDouble(); })); });
    RefreshDouble(); // the store may have delivered the pack while the shop was closed
}

void ShopDiamondEntry::RefreshDouble() {
    // Without a row there is no bonus to show, so this may run before Init.
    doublePanel->SetActive(ItemData && GetSystem<ShopSystem>().IsFirstBuyDiamond(ItemData->IntID));
}

void ShopDiamondPanel::CreateAllDiamondEntry(const std::vector<const IAPItemData*>& rows) {
    if (!shopDiamondEntries.empty()) return;
    for (const IAPItemData* row : rows)
        shopDiamondEntries.push_back(
            AddShopRow(*diamondEntry, *diamondItemRoot, [row](ShopDiamondEntry& entry) { entry.Init(*row); }));
}

} // namespace kelp

/*
 * Sorts goods into upright and flat, and returns a block's object to BuildingSystem under the
 * goods in its data.
 */
#include "home/zones/GameResourceItem.h"

#include "home/records/BuildingSystem.h"

namespace kelp {

KELP_COMPONENT(GameResourceItem);

bool GameResourceItem::IsVerticalResource(GoodIDs goods) {
    return goods == GoodIDs::YeKe || goods == GoodIDs::DianChi || goods == GoodIDs::ZhuangBeiMoney;
}

void GameResourceItem::Free() {
    BuildingSystem::FreeResourceObj(data.itemID, Object());
}

} // namespace kelp

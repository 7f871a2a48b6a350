/*
 * Turns a block's number into a position by filling columns, then rows, then layers.
 */
#include "home/zones/BuildingStoreData.h"

#include "home/zones/GameResourceItem.h"

namespace kelp {

bool BuildingStoreData::IsVerticalResource() const {
    return GameResourceItem::IsVerticalResource(storeItemID);
}

Vec3 BuildingStoreData::GetStorePos(Vec3 beginPos, int place) const {
    const int columns = GetMaxColCount();
    const int perLayer = columns * GetMaxRowCount();
    const int inLayer = place % perLayer;
    // With 5 columns and 5 rows, place 32 is number 7 in layer 1: column 2, row 1.
    const Vec3 steps(inLayer % columns, place / perLayer, inLayer / columns);
    return beginPos + steps * Vec3(GetOffsetX(), GetOffsetY(), GetOffsetZ());
}

} // namespace kelp

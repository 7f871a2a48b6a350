#pragma once

#include "core/goods/GoodIDs.h"
#include "engine/base/Math.h"
#include "home/buildings/GameItem.h"

namespace kelp {

/// The saved entry of one carried block.
struct GameResourceData {
    KELP_FIELDS(itemID, index)

    GoodIDs itemID = GoodIDs::Null;
    int index = 0; // its place in the store that last took it
};

/// One block of goods on the map. Blocks are pooled: BuildingSystem makes and releases them.
class GameResourceItem : public GameItem {
public:
    GameResourceItem() { itemType = GameItemType::Resource; }

    /// Whether such blocks stand upright in a store; the others lie flat.
    static bool IsVerticalResource(GoodIDs goods);
    bool IsVerticalResource() const { return IsVerticalResource(data.itemID); }
    // In degrees.
    Vec3 GetItemRotationInStore() const { return IsVerticalResource() ? Vec3(0) : Vec3(270, 270, 0); }
    Vec3 GetItemRotationInBag() const { return IsVerticalResource() ? Vec3(0, 0, 90) : Vec3(270, 0, 90); }

    /// Gives the block back to its pool.
    void Free();

    GameResourceData data;
};

} // namespace kelp

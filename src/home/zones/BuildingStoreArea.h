#pragma once

#include "home/buildings/BuildingBase.h"
#include "home/zones/BuildingStoreData.h"

namespace kelp {

class GameResourceItem;

/// A stack of blocks of one kind of goods. It neither moves the blocks that it is given nor refuses any.
class BuildingStoreArea : public BuildingBase {
public:
    KELP_FIELDS_FROM(BuildingBase, beginPoint, storeGoodID)

    GoodIDs GetStoreGoodID() const { return storeGoodID; }
    Vec3 GetNextStorePos() const;
    bool HasStoredResource() const { return Data.storedCount > 0; }
    int GetCanCostResourceCount() const { return Data.storedCount; }
    bool HasPlaceInStore() const { return Data.HasPlaceInStore(); }
    /// The newest block, which lies on top; null when there is none.
    GameResourceItem* GetCanRemoveResource() const;

    void AddStoreResource(GameResourceItem& item);
    /// The caller carries or frees the block.
    void RemoveStoreResource(GameResourceItem& item);
    /// Uses up the oldest block, if there is one.
    void HandleCostResource();
    /// Adds that many new blocks, each in its place at once, as children of `resourceRoot`.
    void Fill(int count, Transform& resourceRoot);
    /// Closes the gaps that blocks taken from below the top have left.
    void Restack();

    GoodIDs storeGoodID = GoodIDs::Null;
    BuildingStoreData Data;
    /// With the goods and the new count.
    Event<GoodIDs, int> onStoreCountChanged;

private:
    void HandleAwake() override { Data.storeItemID = storeGoodID; }
    void Recount();

    Ref<Transform> beginPoint;                          // where the first block lies
    std::vector<Ref<GameResourceItem>> storedResources; // oldest first
};

} // namespace kelp

#pragma once

#include "core/app/KelpSystem.h"
#include "core/save/PersistenceData.h"
#include "home/carriers/BlockList.h"

namespace kelp {

/// What the rover carries. The saved list is the truth: the blocks are rebuilt from it whenever a vehicle appears.
class BagSystem : public KelpSystem {
public:
    static constexpr int MaxH = 10; // blocks in a column
    static constexpr int MaxW = 6;  // columns

    void Init() override { BagResourceDataStr.Open("BagSystem_BagResourceDataStr"); }

    bool CanAddResource() const { return !awaitsRestore && BagResources.Count() < MaxH * MaxW; }
    /// The last block of these goods to be added, or null.
    GameResourceItem* GetOneResource(GoodIDs good) const { return BagResources.LastOf(good); }
    std::vector<GameResourceItem*> GetResources(GoodIDs good) const { return BagResources.AllOf(good); }

    void AddResource(GameResourceItem& item);
    void RemoveResource(GameResourceItem& item);
    void SaveBagInfo();

    /// Lets go of the blocks without touching the saved list, and takes none until EndRestore: a block added in
    /// between would be saved as the whole bag.
    void BeginRestore();
    /// Returns the saved list, for the caller to load again.
    std::vector<GameResourceData> EndRestore();

    BlockList BagResources;
    PersistenceData<std::string> BagResourceDataStr;
    Event<> onBagChanged;

private:
    bool awaitsRestore = false;
};

} // namespace kelp

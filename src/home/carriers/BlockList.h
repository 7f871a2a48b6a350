#pragma once

#include "home/zones/GameResourceItem.h"

namespace kelp {

/// The blocks that a carrier holds, oldest first. It does not own them, and they end with the home scene.
class BlockList {
public:
    int Count() const { return static_cast<int>(blocks.size()); }
    GameResourceItem& operator[](int index) const { return *blocks.at(index); }
    /// Null when there is none.
    GameResourceItem* LastOf(GoodIDs good) const;
    std::vector<GameResourceItem*> AllOf(GoodIDs good) const;
    /// As they are saved.
    std::vector<GameResourceData> Entries() const;

    // Each says whether it changed the list.
    bool Add(GameResourceItem& block);
    bool Remove(GameResourceItem& block);
    /// Empties the list, and returns the blocks that still exist to their pools.
    void FreeAll();

private:
    std::vector<Ref<GameResourceItem>> blocks;
};

} // namespace kelp

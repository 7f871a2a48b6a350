/*
 * Keeps references to a carrier's blocks in loading order, each block once at most. Lookup by
 * goods passes over references that have gone null, and Add and Remove report real changes so that
 * the caller can save just those.
 */
#include "home/carriers/BlockList.h"

namespace kelp {

GameResourceItem* BlockList::LastOf(GoodIDs good) const {
    const std::vector<GameResourceItem*> all = AllOf(good);
    return all.empty() ? nullptr : all.back();
}

std::vector<GameResourceItem*> BlockList::AllOf(GoodIDs good) const {
    std::vector<GameResourceItem*> all;
    for (const Ref<GameResourceItem>& block : blocks)
        if (block && block->data.itemID == good) all.push_back(block.Get());
    return all;
}

std::vector<GameResourceData> BlockList::Entries() const {
    std::vector<GameResourceData> entries;
    for (const Ref<GameResourceItem>& block : blocks) entries.push_back(block->data);
    return entries;
}

bool BlockList::Add(GameResourceItem& block) {
    // Compares addresses, so two blocks of the same goods can both be listed.
    if (std::ranges::find(blocks, &block, &Ref<GameResourceItem>::Get) != blocks.end()) return false;
    blocks.emplace_back(block);
    return true;
}

bool BlockList::Remove(GameResourceItem& block) {
    return std::erase(blocks, &block) > 0;
}

void BlockList::FreeAll() {
    // The list is already empty when the first block is freed.
    for (const Ref<GameResourceItem>& block : std::exchange(blocks, {}))
        if (block) block->Free();
}

} // namespace kelp

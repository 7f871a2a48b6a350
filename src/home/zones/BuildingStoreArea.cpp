/*
 * Holds the blocks of one store in order of arrival and mirrors their number in Data.storedCount.
 * Adding and removing both end in Recount, which updates that number before listeners hear of the
 * change.
 */
#include "home/zones/BuildingStoreArea.h"

#include "engine/scene/SceneObject.h"
#include "home/records/BuildingSystem.h"
#include "home/zones/GameResourceItem.h"

namespace kelp {

KELP_COMPONENT(BuildingStoreArea);

Vec3 BuildingStoreArea::GetNextStorePos() const {
    return Data.GetNextStorePos(beginPoint->Position());
}

GameResourceItem* BuildingStoreArea::GetCanRemoveResource() const {
    return storedResources.empty() ? nullptr : storedResources.back().Get();
}

void BuildingStoreArea::AddStoreResource(GameResourceItem& item) {
    // Taken before the append, so the first block gets 0. Later removals do not renumber the rest.
    item.data.index = static_cast<int>(storedResources.size());
    storedResources.emplace_back(item);
    Recount();
}

void BuildingStoreArea::RemoveStoreResource(GameResourceItem& item) {
    std::erase(storedResources, &item);
    Recount();
}

void BuildingStoreArea::Recount() {
    Data.storedCount = static_cast<int>(storedResources.size());
    onStoreCountChanged.Raise(storeGoodID, Data.storedCount);
}

void BuildingStoreArea::HandleCostResource() {
    if (storedResources.empty()) return;
    // Refers to the block, not to its list entry, because the entry is erased before the block is
    // freed.
    GameResourceItem& oldest = *storedResources.front();
    RemoveStoreResource(oldest);
    oldest.Free();
}

void BuildingStoreArea::Fill(int count, Transform& resourceRoot) {
    for (int i = 0; i < count; ++i) {
        // Must be read anew each round, since every block added moves the next place on.
        const Vec3 place = GetNextStorePos();
        AddStoreResource(BuildingSystem::CreateResource(storeGoodID, resourceRoot, place, place, 0));
    }
}

void BuildingStoreArea::Restack() {
    int place = 0;
    for (const Ref<GameResourceItem>& item : storedResources)
        item->GetTransform().SetPosition(Data.GetStorePos(beginPoint->Position(), place++));
}

} // namespace kelp

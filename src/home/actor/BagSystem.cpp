/*
 * Each change that the block list accepts is saved before onBagChanged is raised, so listeners
 * find the save and the blocks agreeing.
 */
#include "home/actor/BagSystem.h"

#include "core/save/SavedText.h"

namespace kelp {

void BagSystem::AddResource(GameResourceItem& item) {
    if (!BagResources.Add(item)) return;
    SaveBagInfo();
    onBagChanged.Raise();
}

void BagSystem::RemoveResource(GameResourceItem& item) {
    if (!BagResources.Remove(item)) return;
    SaveBagInfo();
    onBagChanged.Raise();
}

void BagSystem::SaveBagInfo() {
    SavedText::WriteList(BagResourceDataStr, BagResources.Entries());
}

void BagSystem::BeginRestore() {
    awaitsRestore = true;
    BagResources.FreeAll();
}

std::vector<GameResourceData> BagSystem::EndRestore() {
    awaitsRestore = false;
    std::vector<GameResourceData> entries = SavedText::ReadList<GameResourceData>(BagResourceDataStr);
    // A list of more than 60 entries (10 by 6) loses those at its end.
    if (entries.size() > MaxH * MaxW) entries.resize(MaxH * MaxW);
    return entries;
}

} // namespace kelp

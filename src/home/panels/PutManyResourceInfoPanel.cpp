/*
 * Fills one row for each input store, matching stores to rows by their order.
 */
#include "home/panels/PutManyResourceInfoPanel.h"

#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(PutManyResourceInfoPanel);

void PutManyResourceInfoPanel::RefreshResourceData(const std::vector<BuildingStoreData>& stores) {
    // Stops at the shorter list: extra stores get no row, and extra rows stay as they were.
    for (std::size_t slot = 0; slot < std::min(stores.size(), needResourceItems.size()); ++slot) {
        const BuildingStoreData& store = stores[slot];
        needResourceItems[slot]->Refresh({store.storeItemID, store.storedCount}, store.maxStoreCount);
        needResourceItems[slot]->Object().SetActive(true);
    }
}

} // namespace kelp

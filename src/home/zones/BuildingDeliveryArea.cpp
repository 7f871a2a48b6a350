/*
 * Tracks the goods still owed to a zone and signals when none are left. InitArea sets the list and
 * arms the zone; each delivery reduces the list, redraws the panel and raises the count event, and
 * the one that empties it runs the callbacks.
 */
#include "home/zones/BuildingDeliveryArea.h"

#include "engine/scene/SceneObject.h"
#include "home/panels/NeedResourceInfoPanel.h"

namespace kelp {

KELP_COMPONENT(BuildingDeliveryArea);

void BuildingDeliveryArea::InitArea(std::vector<ResourceInfoData> resourceDatas, Action callBack) {
    onFinishDeliveryAction = std::move(callBack);
    needResources = std::move(resourceDatas);
    // An empty list does not complete the zone here; completion is tested only in
    // DeliveryResource.
    isCollecting = true;
    RefreshNeedResourceInfo();
}

std::vector<GoodIDs> BuildingDeliveryArea::GetNeedResourceID() const {
    // Entries with a count of zero can be present until the first delivery, since InitArea keeps
    // the list as given.
    std::vector<GoodIDs> goods;
    for (const ResourceInfoData& need : needResources)
        if (need.count > 0) goods.push_back(need.itemID);
    return goods;
}

void BuildingDeliveryArea::DeliveryResource(GoodIDs goodID, int count, const Action& callBack) {
    // With 3 owed, a delivery of 5 leaves -2, and the entry is dropped below.
    for (ResourceInfoData& need : needResources)
        if (need.itemID == goodID) need.count -= count;
    std::erase_if(needResources, [](const ResourceInfoData& need) { return need.count <= 0; });
    RefreshNeedResourceInfo();
    onDeliveryCountChanged.Raise();
    // A block that lands just after the last one must not complete the zone again.
    if (!needResources.empty() || !std::exchange(isCollecting, false)) return;
    Invoke(callBack);
    Invoke(onFinishDeliveryAction);
}

void BuildingDeliveryArea::RefreshNeedResourceInfo() {
    needResourceInfoPanel->RefreshResourceData(needResources, *infoPanelUIPoint);
    needResourceInfoPanel->Object().SetActive(true);
}

void BuildingDeliveryArea::RefreshText(const std::string& str) {
    needResourceInfoPanel->RefreshText(str);
}

void BuildingDeliveryArea::RefreshIcon(const Sprite& sprite) {
    needResourceInfoPanel->RefreshIcon(sprite);
}

void BuildingDeliveryArea::RefreshUnlockInfo(const TechData& techData) {
    needResourceInfoPanel->RefreshUnlockInfo(techData);
}

} // namespace kelp

/*
 * Brings the scene's buildings up in passes, then carries the count of free blocks between the
 * saved record and their zone. On waking it binds and refreshes the buildings, and a short delay
 * later it fills the zone from the record. From then on the zone reports its count, which is
 * written back. While this component is active, a change of area refreshes the buildings again.
 */
#include "home/buildings/BuildingManager.h"

#include "core/audio/AudioClipHelper.h"
#include "engine/scene/SceneObject.h"
#include "home/areas/MapAreaSystem.h"
#include "home/records/BuildingSystem.h"
#include "home/zones/BuildingStoreArea.h"
#include "ui/loading/LoadingSceneDialog.h"

namespace kelp {

KELP_COMPONENT(BuildingManager);

namespace {

constexpr float CommonStoreDelay = 0.2f; // seconds

PersistenceData<int>& FreeBlocks() {
    return GetSystem<BuildingSystem>().Model->CommonAreaStoreRemainCount;
}

} // namespace

void BuildingManager::HandleAwake() {
    InitAllBuilding();
    Delay(CommonStoreDelay, [this] { CreateCommonResources(); });
    LoadingSceneDialog::HomeLoaded() = true;
    AudioClipHelper::Instance().PlayBuildBGM();
}

void BuildingManager::OnEnable() {
    WhileActive(GetSystem<MapAreaSystem>().OnAreaChange, [this] { RefreshAllBuilding(); });
}

// In whole passes, since a building's refresh reads the records of others.
void BuildingManager::InitAllBuilding() {
    for (const Ref<BuildingBase>& building : allBuildingItems) building->Init();
    RefreshAllBuilding();
    // Comes after Init because a site's animator reads the record that Init binds.
    for (const Ref<BuildingBase>& building : allBuildingItems) building->RefreshAnimatorAfterInit();
}

void BuildingManager::RefreshAllBuilding() {
    for (const Ref<BuildingBase>& building : allBuildingItems) building->Refresh();
}

BuildingBase* BuildingManager::FindBuildingItem(BuildingType type, int index) const {
    for (const Ref<BuildingBase>& building : allBuildingItems)
        if (building->buildingType == type && building->buildingIndex == index) return building.Get();
    return nullptr;
}

void BuildingManager::CreateCommonResources() {
    commonStoreAreaObj->SetActive(FreeBlocks().Value() > 0);
    commonStoreArea->Fill(FreeBlocks().Value(), *resourceRoot);
    // Subscribed after Fill, so that a count reported while Fill is running cannot overwrite the
    // saved one.
    commonStoreArea->onStoreCountChanged.Subscribe(
        this, [this](GoodIDs, int count) { OnCommonAreaStoreCountChanged(count); });
}

void BuildingManager::OnCommonAreaStoreCountChanged(int count) {
    FreeBlocks().SetValue(count);
    commonStoreAreaObj->SetActive(count > 0);
}

} // namespace kelp

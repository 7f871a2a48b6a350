#pragma once

#include "core/app/ComponentSingleton.h"
#include "core/goods/BuildingType.h"

namespace kelp {

class BuildingBase;
class BuildingStoreArea;

/// Starts every building as the home scene loads, and keeps the store of free starter blocks.
class BuildingManager : public ComponentSingleton<BuildingManager> {
public:
    KELP_FIELDS(allBuildingItems, commonStoreArea, commonStoreAreaObj, resourceRoot)

    /// Null when the scene has no such building.
    BuildingBase* FindBuildingItem(BuildingType type, int index) const;
    void RefreshAllBuilding();

private:
    void HandleAwake() override;
    void OnEnable() override;

    void InitAllBuilding();
    void CreateCommonResources();
    void OnCommonAreaStoreCountChanged(int count);

    std::vector<Ref<BuildingBase>> allBuildingItems;
    Ref<BuildingStoreArea> commonStoreArea;
    Ref<SceneObject> commonStoreAreaObj;
    Ref<Transform> resourceRoot; // parent of the free blocks
};

} // namespace kelp

#pragma once

#include "core/app/KelpSystem.h"
#include "core/goods/BuildingType.h"
#include "core/save/PersistenceData.h"

namespace kelp {

/// What is saved about the map.
struct MapAreaModel {
    PersistenceData<int> MapAreaNextUnlockID{"MapAreaModel_MapAreaNextUnlockID", 2}; // all before it are open
    PersistenceData<bool> ShowAreaGuideLine{"MapAreaModel_ShowAreaGuideLine", false};
};

/// Knows which areas of the map are open. Each opens when the fight in its burrow is won.
class MapAreaSystem : public KelpSystem {
public:
    void Init() override { Model = std::make_unique<MapAreaModel>(); }

    /// That area is the next, and its burrow is showing.
    bool CanShowArea(int areaID) const;
    bool CanShowNowArea() const { return CanShowArea(Model->MapAreaNextUnlockID.Value()); }
    bool CheckAreaUnlocked(int areaID) const { return areaID < Model->MapAreaNextUnlockID.Value(); }
    void UnlockNewArea();
    /// The kinds of building in the open areas.
    std::vector<BuildingType> GetUnlockAreaBuildingIDs() const;
    bool HasBuildingUnlock(BuildingType buildingID) const;

    std::unique_ptr<MapAreaModel> Model;
    Event<> OnAreaChange;
};

} // namespace kelp

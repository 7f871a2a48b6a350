#pragma once

#include "core/app/KelpSystem.h"
#include "home/records/BuildingModel.h"

namespace kelp {

class GameResourceItem;
class SceneObject;
class Transform;

/// The one way to read and change the buildings' records, and to make and release blocks.
class BuildingSystem : public KelpSystem {
public:
    void Init() override;

    /// Null until the building's object has been in a scene.
    BuildingData* GetBuildingData(BuildingType type, int index) const;
    const BuildingModel::Records& GetBuildingDatas(BuildingType type) const;
    bool HasBuilding(BuildingType type, int index) const { return GetBuildingData(type, index) != nullptr; }
    /// 0 for a building without a record.
    int GetBuildingLevel(BuildingType type, int index = 0) const;
    bool IsBuilt(BuildingType type, int index = 0) const { return GetBuildingLevel(type, index) > 0; }
    BuildingData& AddBuilding(const BuildingData& data);
    void SaveBuildingData() { Model->SaveBuildingData(); }

    /// Goes no higher than the record's cap. Throws for a building without a record.
    void BuildingLevelUp(BuildingType type, int index, int level);
    int GetBuildingMaxLevel(BuildingType type) const { return Model->BuildingMaxLevels.at(type).Value(); }
    /// Never lowers it.
    void SetBuildingMaxLevel(BuildingType type, int maxLevel);
    void RefreshBuildingDataLevelMax(BuildingType type, int maxLevel);
    /// Whether the buildings that must come before this one stand.
    bool CanCreateBuilding(BuildingType type, int index) const;

    /// The identifier of the pool of such blocks.
    static std::string GetResourceName(GoodIDs goodID) { return EnumName(goodID); }
    /// Throws when the scene has no pool for these goods.
    static SceneObject& GetResourcePerfab(GoodIDs goodID);
    /// A block, turned as in a store, that flies from `bornPos` to `targetPos`; with 0 seconds it is there at once.
    static GameResourceItem& CreateResource(GoodIDs goodID, Transform& resourceRoot, Vec3 bornPos, Vec3 targetPos,
                                            float animTime);
    /// Also stops the block's tweens.
    static void FreeResourceObj(GoodIDs goodID, SceneObject& obj);

    std::unique_ptr<BuildingModel> Model;
    /// With the kind, the index, the old level and the new one.
    Event<BuildingType, int, int, int> OnBuildingLevelUpAction;
};

} // namespace kelp

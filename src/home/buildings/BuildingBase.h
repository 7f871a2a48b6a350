#pragma once

#include "core/goods/BuildingType.h"
#include "home/buildings/GameItem.h"

namespace kelp {

struct BuildingBasicData;

KELP_ENUM(BeFocusedType, Create, LevelUp, ShowInfo, EnterUIAnimArea);

/// Where to look, and what to draw the eye to, when a building is pointed at for some reason.
struct BeFocusedData {
    KELP_FIELDS(beFocusedType, beFocusedTran, beFocusedShowAnimTran)

    BeFocusedType beFocusedType = BeFocusedType::Create;
    Ref<Transform> beFocusedTran;         // the camera turns here; may be empty
    Ref<Transform> beFocusedShowAnimTran; // the marker that pulses; may be empty
};

/// Base of every building and of every area of one. On its own it is an area that only has a kind.
class BuildingBase : public GameItem {
public:
    KELP_FIELDS_FROM(GameItem, buildingType, buildingIndex, beFocusedDatas, uiScaleAnimAreaObj)

    BuildingBase() { itemType = GameItemType::Building; }

    BuildingType GetBuildingType() const { return buildingType; }
    int GetBuildingIndex() const { return buildingIndex; }
    const BuildingBasicData& GetBasicData() const;

    /// Null when there is no record of that type.
    const BeFocusedData* GetBeFocusedData(BeFocusedType type) const;
    std::vector<const BeFocusedData*> GetBeFocusedDatas(BeFocusedType type) const;
    /// The point of that record, or the building itself if the record names none; null without a record.
    Transform* GetBeFocusedPoint(BeFocusedType type) const;

    // The manager makes three passes as the scene starts: Init, Refresh, RefreshAnimatorAfterInit.
    virtual void Init() {}
    virtual void Refresh() {}
    /// Pulses the marker of that record for two seconds.
    virtual void HandleBeFocused(BeFocusedType type);
    virtual void HandleExitUIAnimArea();
    virtual void RefreshAnimatorAfterInit() {}

    void HandleEnterUIAnimArea();
    void RefreshUIAnimArea(bool show);
    /// Draws the eye to the input panel of a building just finished; `refreshPanel` runs as the pulse begins.
    void PulsePutPanel(Transform& panel, Action refreshPanel);

    BuildingType buildingType = BuildingType::Null;
    int buildingIndex = 0;

private:
    void Pulse(Transform& marker, Action onEnd);
    void ScaleMarkers(bool enlarged);

    std::vector<BeFocusedData> beFocusedDatas;
    Ref<SceneObject> uiScaleAnimAreaObj; // may be empty
    bool showingEnterUIAnim = false;
};

} // namespace kelp

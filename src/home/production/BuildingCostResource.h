#pragma once

#include "core/goods/GoodIDs.h"
#include "engine/scene/Component.h"

namespace kelp {

class BuildingItem;
class BuildingStoreArea;
class BuildingStoreNotPutArea;
class NeedResourceInfoPanel;
class PutManyResourceInfoPanel;

/// The input half of a converter: uses one unit at each interval, while there is room for what it becomes.
class BuildingCostResourceBase : public Component {
public:
    KELP_FIELDS(buildingItem)

    virtual bool CanCostResource() const { return false; }
    virtual int GetCanCostResourceCount() const { return 0; }
    /// Uses that many units at once, without raising onCostAction.
    virtual void CostResource(int /*count*/) {}
    /// Seconds from one unit to the next.
    float GetCostSpeed() const;

    /// A unit has been used.
    Event<> onCostAction;

protected:
    void OnWake() override;
    void OnEnable() override;

    Ref<BuildingItem> buildingItem;

private:
    void OnFrame() override;
    void ShowPutUIAnimWhenCreate();

    /// Rebuilds the input store from the building's record.
    virtual void RecoverRemainResource() = 0;
    virtual void ConsumeOne() = 0;
    virtual void RefreshPutResourceUI() = 0;
    virtual Event<GoodIDs, int>& OnStoreCountChanged() const = 0;
    virtual Transform& PanelTran() const = 0;

    DateTime lastCostResourceTime;
    bool hasRecover = false;
};

/// Consumes blocks from one stack.
class BuildingCostResource : public BuildingCostResourceBase {
public:
    KELP_FIELDS_FROM(BuildingCostResourceBase, costGoodID, buildingCostStoreArea, resourceRoot, costResourceTargetPoint,
                     putResourceUIInfoPoint, putResourceInfoPanel)

    bool CanCostResource() const override { return GetCanCostResourceCount() > 0; }
    int GetCanCostResourceCount() const override;
    void CostResource(int count) override;

private:
    void OnWake() override;
    void InitPutResourceUI();
    void RecoverRemainResource() override;
    void ConsumeOne() override;
    void RefreshPutResourceUI() override;
    Event<GoodIDs, int>& OnStoreCountChanged() const override;
    Transform& PanelTran() const override;

    GoodIDs costGoodID = GoodIDs::Null;
    Ref<BuildingStoreArea> buildingCostStoreArea;
    Ref<Transform> resourceRoot;
    Ref<Transform> costResourceTargetPoint; // a block flies here before it vanishes
    Ref<Transform> putResourceUIInfoPoint;
    Ref<NeedResourceInfoPanel> putResourceInfoPanel;
};

/// Consumes sets of several counted goods.
class BuildingCostResourceNotPut : public BuildingCostResourceBase {
public:
    KELP_FIELDS_FROM(BuildingCostResourceBase, buildingCostStoreNotPutArea, putManyResourceInfoPanel)

    bool CanCostResource() const override { return GetCanCostResourceCount() > 0; }
    int GetCanCostResourceCount() const override;
    void CostResource(int count) override;

private:
    void RecoverRemainResource() override;
    void ConsumeOne() override;
    void RefreshPutResourceUI() override;
    Event<GoodIDs, int>& OnStoreCountChanged() const override;
    Transform& PanelTran() const override;

    Ref<BuildingStoreNotPutArea> buildingCostStoreNotPutArea;
    Ref<PutManyResourceInfoPanel> putManyResourceInfoPanel;
};

} // namespace kelp

#pragma once

#include "home/buildings/BuildingSite.h"

namespace kelp {

class BuildingInfoPanel;
class BuildingStoreArea;
struct BuildingStoreMaxLevelData;

/// The standard building: it is built and raised at its drop zones, sizes its stores by level and saves their counts.
///
/// A store's count reaches the record only after the store has been rebuilt from that record: whoever fills or
/// empties the store calls RestoreOutputStore or RestoreCostStore first.
class BuildingItem : public BuildingSite {
public:
    KELP_FIELDS_FROM(BuildingSite, outputStoreAreaObj, outputStoreArea, costStoreAreaObj, costStoreArea,
                     outputStoreInfoObj, buildingInfoPanel, showInfoUIPoint)

    void Init() override;
    void Refresh() override;
    virtual void PlayCreateResourceAudio() {}

    /// There is an output store, rebuilt, with room in it.
    bool CanCreateResource() const;
    // Lay the saved blocks into a store, as children of `resourceRoot`. Only the first call does anything.
    void RestoreOutputStore(Transform& resourceRoot);
    void RestoreCostStore(Transform& resourceRoot);
    /// Shows or hides the marker of a full store after that many seconds.
    void RefreshOutputStoreInfoObj(float delayTime);

    /// The construction has been shown.
    Event<> onFinishCreate;

protected:
    void HandleOnEnable() override;
    virtual void HandleSelfCreate();
    virtual void FinishCreateAnim();
    virtual void HandleSelfLevelUp();
    void OnBuildingLevelUp(BuildingType type, int index, int oldLevel, int newLevel) override;
    virtual void HandleCostStoreAreaCountChanged(GoodIDs good, int newValue);
    virtual void RefreshCostStoreAreaMax();
    /// Whether the level-up zone is offered, given that there is a level to reach.
    virtual bool OffersLevelUp() const { return !NeedGuideFight(); }

    /// Null when the table has no sizes for the present level.
    const BuildingStoreMaxLevelData* StoreSizes() const;

    // Each of these may be empty.
    Ref<SceneObject> outputStoreAreaObj;
    Ref<BuildingStoreArea> outputStoreArea;
    Ref<SceneObject> costStoreAreaObj;
    Ref<BuildingStoreArea> costStoreArea;

private:
    void HandleLevelMaxChanged() { Refresh(); }
    void RefreshLevelUpArea();
    void RefreshOutputStoreAreaMax();
    void HandleOutputStoreAreaCountChanged(GoodIDs good, int newValue);
    void ShowWhatIsNext();
    void HandleMapAreaShowAnim();
    void RevealGate();

    Ref<SceneObject> outputStoreInfoObj; // the marker of a full store
    Ref<BuildingInfoPanel> buildingInfoPanel;
    Ref<Transform> showInfoUIPoint;
    bool isOutputStoreRestored = false;
    bool isCostStoreRestored = false;
};

} // namespace kelp

#pragma once

#include "home/buildings/BuildingBase.h"
#include "home/records/BuildingData.h"

namespace kelp {

class Animator;
class BuildingDeliveryArea;

/// The animator's parameter "State".
KELP_ENUM(BuildingAnimState, Idle, Create, LevelUp);

/// What the standard building and the research lab share: a saved record, a model, and two drop zones whose
/// deliveries are saved in that record.
class BuildingSite : public BuildingBase {
public:
    KELP_FIELDS_FROM(BuildingBase, buildingObj, createAreaObj, createArea, levelUpAreaObj, levelUpArea,
                     buildingAnimator, createRobotTran)

    /// Binds the record, making it if this is the building's first time in a scene.
    void Init() override;
    void RefreshAnimatorAfterInit() override;
    void RefreshAnimator(BuildingAnimState state);
    void RefreshLevelUpAreaObj(bool show);
    /// A burrow is open, and the base waits until it is cleared.
    static bool NeedGuideFight();

    BuildingData* Data = nullptr; // set by Init

protected:
    void HandleOnEnable() override;
    virtual void OnBuildingLevelUp(BuildingType type, int index, int oldLevel, int newLevel) = 0;

    /// If the building can be built, its zone asks for what is still owed.
    void RefreshCreateArea(Action onDelivered);
    /// Raises the building and shows it off; `onShown` runs when the camera is back.
    void Construct(Action onShown);

    Ref<SceneObject> buildingObj;
    // Each of these may be empty.
    Ref<SceneObject> createAreaObj;
    Ref<BuildingDeliveryArea> createArea;
    Ref<SceneObject> levelUpAreaObj;
    Ref<BuildingDeliveryArea> levelUpArea;

private:
    std::vector<ResourceInfoData> CreateCost() const;
    void HandleCreateAreaDeliveryCountChanged();
    void HandleLevelUpAreaDeliveryCountChanged();

    Ref<Animator> buildingAnimator;
    Ref<Transform> createRobotTran; // the camera visits it during construction
};

} // namespace kelp

#pragma once

#include "core/goods/GoodIDs.h"
#include "core/save/PersistenceData.h"
#include "engine/scene/Component.h"

namespace kelp {

class BuildingCostResourceBase;
class BuildingItem;
class BuildingStoreArea;
class Image;
class Sprite;
class Text;

/// Shows what a converter is making, and how long that will take.
class CreateResourceCountDownUI : public Component {
public:
    KELP_FIELDS(imgIcon, textCountDown)

    void Refresh(const Sprite& resourceIcon, int countDown);

private:
    Ref<Image> imgIcon;
    Ref<Text> textCountDown;
};

/// Puts blocks into a building's output store: by the clock or, given a consumer, one for each unit that it uses.
/// As the scene starts it makes up for the time away.
class BuildingCreateResource : public Component {
public:
    KELP_FIELDS(buildingItem, createGoodID, buildingOutputStoreArea, resourceRoot, buildingCostResource,
                createResourceBornPoint, createResourceCountDownUI)

    bool NeedCostResource() const { return static_cast<bool>(buildingCostResource); }
    /// Seconds from one block to the next.
    float GetCreateSpeed() const;
    /// The blocks of the time away, whatever room there is for them.
    int GetOfflineCreateCount() const;
    void HandleCreateResource();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;

    Routine RecoverRemainResource();
    void CreateResourceAfterCost() { HandleCreateResource(); }
    void RefreshCreateResourceCountDownUI();

    Ref<BuildingItem> buildingItem;
    GoodIDs createGoodID = GoodIDs::Null;
    Ref<BuildingStoreArea> buildingOutputStoreArea;
    Ref<Transform> resourceRoot;
    Ref<BuildingCostResourceBase> buildingCostResource; // empty in a pure producer
    Ref<Transform> createResourceBornPoint;
    Ref<CreateResourceCountDownUI> createResourceCountDownUI; // may be empty

    DateTime lastCreateResourceTime;
    DateTime lastCheckTime;
    bool hasRecover = false;
    PersistenceData<std::string> lastOnlineTime;
};

} // namespace kelp

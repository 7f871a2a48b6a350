/*
 * Ties a building to its saved record: finds or makes the record, has the create zone ask for what
 * is still owed, and writes deliveries back. Init has to run first, since the other methods use
 * Data unchecked. Construct raises the level through BuildingSystem, shows the model and lends the
 * camera to CameraAnimManager; derived classes answer level changes in OnBuildingLevelUp.
 */
#include "home/buildings/BuildingSite.h"

#include "core/audio/AudioClipHelper.h"
#include "core/helpers/EngineExtension.h"
#include "engine/tween/Animator.h"
#include "home/actor/ActorDriving.h"
#include "home/actor/BuildActorManager.h"
#include "home/actor/GameActor.h"
#include "home/areas/MapAreaSystem.h"
#include "home/cameras/CameraAnimManager.h"
#include "home/records/BuildingBasicConfig.h"
#include "home/records/BuildingLevelUpConfig.h"
#include "home/records/BuildingSystem.h"
#include "home/zones/BuildingDeliveryArea.h"

namespace kelp {

void BuildingSite::Init() {
    BuildingSystem& buildings = GetSystem<BuildingSystem>();
    Data = buildings.GetBuildingData(buildingType, buildingIndex);
    // A record that exists is kept as it stands, so a saved level is not reset to the default.
    if (Data) return;
    BuildingData record;
    record.type = buildingType;
    record.index = buildingIndex;
    // A building shown by default counts as built, at level 1. Others begin at 0, and Construct
    // takes them to 1.
    record.level = GetBasicData().DefaultState == BuildingDefaultState::DefaultShow ? 1 : 0;
    record.levelMax = buildings.GetBuildingMaxLevel(buildingType);
    // Points at what AddBuilding returns, since the local record ends with this call.
    Data = &buildings.AddBuilding(record);
}

void BuildingSite::HandleOnEnable() {
    if (createArea) WhileActive(createArea->onDeliveryCountChanged, [this] { HandleCreateAreaDeliveryCountChanged(); });
    if (levelUpArea)
        WhileActive(levelUpArea->onDeliveryCountChanged, [this] { HandleLevelUpAreaDeliveryCountChanged(); });
    WhileActive(GetSystem<BuildingSystem>().OnBuildingLevelUpAction,
                std::bind_front(&BuildingSite::OnBuildingLevelUp, this));
}

void BuildingSite::HandleCreateAreaDeliveryCountChanged() {
    // Stores what is still owed, not what was delivered, so that CreateCost can hand it straight
    // back to the zone next time.
    Data->createAreaData = createArea->NeedResources();
    GetSystem<BuildingSystem>().SaveBuildingData();
}

void BuildingSite::HandleLevelUpAreaDeliveryCountChanged() {
    Data->levelUpAreaData = levelUpArea->NeedResources();
    GetSystem<BuildingSystem>().SaveBuildingData();
}

void BuildingSite::RefreshAnimatorAfterInit() {
    if (Data->CanShow()) RefreshAnimator(BuildingAnimState::Idle);
}

void BuildingSite::RefreshAnimator(BuildingAnimState state) {
    if (!buildingAnimator) return;
    buildingAnimator->SetEnabled(true);
    // The enumerator's number is what the animator receives, so the order of BuildingAnimState has
    // to agree with the animator's own states.
    buildingAnimator->SetInt("State", static_cast<int>(state));
}

void BuildingSite::RefreshLevelUpAreaObj(bool show) {
    SceneNodeExtension::SetActiveAvoidNullError(levelUpAreaObj.Get(), show);
}

bool BuildingSite::NeedGuideFight() {
    return GetSystem<MapAreaSystem>().CanShowNowArea();
}

void BuildingSite::RefreshCreateArea(Action onDelivered) {
    // When this returns early, `onDelivered` is dropped and will not be called.
    if (!createArea || !Data->CanCreate()) return;
    createArea->InitArea(CreateCost(), std::move(onDelivered));
    createArea->RefreshIcon(Data->GetIcon());
}

std::vector<ResourceInfoData> BuildingSite::CreateCost() const {
    // A part-paid remainder goes before the full price, so that earlier deliveries still count.
    if (!Data->createAreaData.empty()) return Data->createAreaData;
    const BuildingLevelUpConfig& costs = BuildingLevelUpConfig::Instance();
    // Two buildings of one of these types can differ in price. The other types pay the price of
    // level 1, the level that construction leads to.
    const bool isPricedByIndex = buildingType == BuildingType::TYNBan || buildingType == BuildingType::JBFYD;
    return isPricedByIndex ? costs.GetCreateTYNNeedResources(buildingType, buildingIndex)
                           : costs.GetLevelUpNeedResources(buildingType, 1);
}

void BuildingSite::Construct(Action onShown) {
    AudioClipHelper::Instance().PlayCreateBuilding(buildingType);
    createAreaObj->SetActive(false);
    GetSystem<BuildingSystem>().BuildingLevelUp(buildingType, buildingIndex, Data->level + 1);
    buildingObj->SetActive(true);
    // It may rise where the vehicle stands: its pad lies close in front, and the vehicle is longer than the pad.
    if (const GameActor* actor = BuildActorManager::Instance().GetActiveActor())
        if (auto* driving = actor->Object().Find<ActorMoveController>()) driving->StandClear();
    RefreshAnimator(BuildingAnimState::Create);
    constexpr float CameraMoveTime = 1; // seconds
    // The callback waits for the way out, the animation and the way back: with a CreateAnimTime of
    // 3 that is 1 + 3 + 2 = 6 seconds. IfAlive ties it to this building, which may be gone by
    // then. With no point to visit, it runs at once.
    if (createRobotTran)
        CameraAnimManager::Instance().FollowTargetAndBackActor(*createRobotTran, CameraMoveTime,
                                                               GetBasicData().CreateAnimTime, IfAlive(this, onShown));
    else
        onShown();
}

} // namespace kelp

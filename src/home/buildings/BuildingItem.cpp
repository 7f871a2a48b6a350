/*
 * Runs a standard building from its record, Data. Refresh shows the parts that the record allows
 * and prepares the create and level-up zones, whose callbacks lead to HandleSelfCreate and
 * HandleSelfLevelUp. Both paths end in ShowWhatIsNext, which turns either to the next gate or to
 * the build guide. Store counts flow back into the record through the count handlers, which ignore
 * a store held here until its Restore call has laid out the saved blocks.
 */
#include "home/buildings/BuildingItem.h"

#include "core/audio/AudioClipHelper.h"
#include "core/helpers/EngineExtension.h"
#include "core/jobs/JobUtils.h"
#include "engine/tween/Animator.h"
#include "home/areas/MapAreaManager.h"
#include "home/areas/MapAreaSystem.h"
#include "home/cameras/CameraAnimManager.h"
#include "home/cameras/OrbitCamera.h"
#include "home/guide/BuildGuideSystem.h"
#include "home/panels/BuildingInfoPanel.h"
#include "home/records/BuildingLevelUpConfig.h"
#include "home/records/BuildingStoreMaxConfig.h"
#include "home/records/BuildingSystem.h"
#include "home/zones/BuildingDeliveryArea.h"
#include "home/zones/BuildingStoreArea.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/screens/WarningDialog.h"

namespace kelp {

KELP_COMPONENT(BuildingItem);

namespace {

// In seconds.
constexpr float FullMarkerDelay = 0.5f;
constexpr float LevelUpAnimTime = 2;
constexpr float GateShowDelay = 0.6f;
constexpr float GateShakeDelay = 1; // after it shows
constexpr float GateCameraMoveTime = 0.5f;
constexpr float GateCameraHoldTime = 2.5f;

void Show(const Ref<SceneObject>& object, bool show) {
    SceneNodeExtension::SetActiveAvoidNullError(object.Get(), show);
}

} // namespace

void BuildingItem::Init() {
    BuildingSite::Init();
    WhileActive(Data->onLevelMaxChanged, [this] { HandleLevelMaxChanged(); });
}

void BuildingItem::HandleOnEnable() {
    BuildingSite::HandleOnEnable();
    if (outputStoreArea)
        WhileActive(outputStoreArea->onStoreCountChanged,
                    std::bind_front(&BuildingItem::HandleOutputStoreAreaCountChanged, this));
    if (costStoreArea)
        WhileActive(costStoreArea->onStoreCountChanged,
                    std::bind_front(&BuildingItem::HandleCostStoreAreaCountChanged, this));
}

void BuildingItem::Refresh() {
    const bool isBuilt = Data->CanShow();
    buildingObj->SetActive(isBuilt);
    if (buildingInfoPanel) {
        buildingInfoPanel->Object().SetActive(isBuilt);
        // Where there is a panel, showInfoUIPoint must be set too.
        buildingInfoPanel->RefreshData(*showInfoUIPoint, *Data);
    }
    // A pending guide fight holds back the create zone even when the building could be built.
    Show(createAreaObj, Data->CanCreate() && !NeedGuideFight());
    RefreshLevelUpAreaObj(Data->CanLevelUp() && OffersLevelUp());
    Show(outputStoreAreaObj, isBuilt);
    Show(costStoreAreaObj, isBuilt);
    RefreshUIAnimArea(isBuilt);
    // Judged half a second later, by which time RefreshOutputStoreAreaMax below has set the size
    // for this level.
    RefreshOutputStoreInfoObj(FullMarkerDelay);
    RefreshCreateArea([this] { HandleSelfCreate(); });
    RefreshLevelUpArea();
    RefreshOutputStoreAreaMax();
    RefreshCostStoreAreaMax();
}

// Prepares the zone even while OffersLevelUp keeps it hidden. The table is asked only when the
// record holds no list of its own. At level 1 the label reads LV1->LV2.
void BuildingItem::RefreshLevelUpArea() {
    if (!levelUpArea || !Data->CanLevelUp()) return;
    const int nextLevel = Data->level + 1;
    std::vector<ResourceInfoData> owed = Data->levelUpAreaData;
    if (owed.empty()) owed = BuildingLevelUpConfig::Instance().GetLevelUpNeedResources(buildingType, nextLevel);
    levelUpArea->InitArea(std::move(owed), [this] { HandleSelfLevelUp(); });
    levelUpArea->RefreshText(Format("LV{0}->LV{1}", Data->level, nextLevel));
}

// Another building's level may change what can be built or raised here. This building's own
// level-up is left out, since HandleSelfLevelUp does that refresh itself.
void BuildingItem::OnBuildingLevelUp(BuildingType type, int index, int, int) {
    if (type != buildingType || index != buildingIndex) Refresh();
}

const BuildingStoreMaxLevelData* BuildingItem::StoreSizes() const {
    return BuildingStoreMaxConfig::Instance().GetData(buildingType, Data->level);
}

// Without sizes for the present level, the store keeps the maximum it had.
void BuildingItem::RefreshOutputStoreAreaMax() {
    if (const auto* sizes = StoreSizes(); sizes && outputStoreArea)
        outputStoreArea->Data.maxStoreCount = sizes->OutputSoreMax;
}

void BuildingItem::RefreshCostStoreAreaMax() {
    if (const auto* sizes = StoreSizes(); sizes && costStoreArea)
        costStoreArea->Data.maxStoreCount = sizes->CostStoreMax;
}

bool BuildingItem::CanCreateResource() const {
    // The flag is set only where outputStoreArea exists, so it also guards the call after it.
    return isOutputStoreRestored && outputStoreArea->HasPlaceInStore();
}

void BuildingItem::RestoreOutputStore(Transform& resourceRoot) {
    if (isOutputStoreRestored || !outputStoreArea) return;
    // The flag is still false here, so a count reported while the store fills cannot overwrite the
    // saved one. Once it is set, the handler is called by hand to record what the store now holds.
    outputStoreArea->Fill(Data->outPutStoreRemainCount, resourceRoot);
    isOutputStoreRestored = true;
    HandleOutputStoreAreaCountChanged(outputStoreArea->storeGoodID, outputStoreArea->Data.storedCount);
}

void BuildingItem::RestoreCostStore(Transform& resourceRoot) {
    if (isCostStoreRestored || !costStoreArea) return;
    costStoreArea->Fill(Data->GetCostStoreRemainCount(costStoreArea->storeGoodID), resourceRoot);
    isCostStoreRestored = true;
    HandleCostStoreAreaCountChanged(costStoreArea->storeGoodID, costStoreArea->Data.storedCount);
}

void BuildingItem::HandleOutputStoreAreaCountChanged(GoodIDs, int newValue) {
    if (!isOutputStoreRestored) return;
    Data->outPutStoreRemainCount = newValue;
    RefreshOutputStoreInfoObj(0);
    GetSystem<BuildingSystem>().SaveBuildingData();
}

void BuildingItem::HandleCostStoreAreaCountChanged(GoodIDs good, int newValue) {
    // A building without costStoreArea has nothing to restore here, so its counts pass straight to
    // the record; ManyInputBuilding relies on this when it forwards the counts of its own store.
    if (costStoreArea && !isCostStoreRestored) return;
    Data->RefreshCostData(good, newValue);
    GetSystem<BuildingSystem>().SaveBuildingData();
}

void BuildingItem::RefreshOutputStoreInfoObj(float delayTime) {
    if (!outputStoreInfoObj) return;
    // The store is looked at when the delay ends, not when the call is made, so changes in between
    // count.
    JobUtils::Delay(this, delayTime, [this] {
        outputStoreInfoObj->SetActive(Data->CanShow() && outputStoreArea && !outputStoreArea->HasPlaceInStore());
    });
}

void BuildingItem::HandleSelfCreate() {
    Construct([this] { FinishCreateAnim(); });
}

void BuildingItem::FinishCreateAnim() {
    Refresh();
    onFinishCreate.Raise();
    ShowWhatIsNext();
}

void BuildingItem::HandleSelfLevelUp() {
    AudioClipHelper::Instance().PlayBuildingLevelUp();
    // Comes before Refresh, which takes store sizes, zones and label from the record's level.
    GetSystem<BuildingSystem>().BuildingLevelUp(buildingType, buildingIndex, Data->level + 1);
    Refresh();
    RefreshAnimator(BuildingAnimState::LevelUp);
    JobUtils::Delay(this, LevelUpAnimTime, [this] { RefreshAnimator(BuildingAnimState::Idle); });
    ShowWhatIsNext();
}

void BuildingItem::ShowWhatIsNext() {
    if (NeedGuideFight())
        HandleMapAreaShowAnim();
    else
        GetSystem<BuildGuideSystem>().CheckGuide({});
}

void BuildingItem::HandleMapAreaShowAnim() {
    GetDialog<WarningDialog>().ShowAll(IfAlive(this, [this] { RevealGate(); }));
}

void BuildingItem::RevealGate() {
    const int areaID = GetSystem<MapAreaSystem>().Model->MapAreaNextUnlockID.Value();
    const BuildingFightEnterArea* gate = MapAreaManager::Instance().GetMapArea(areaID);
    Transform* point = gate ? gate->GetBeFocusedPoint(BeFocusedType::Create) : nullptr;
    // When no gate opens the next area, or the gate has no Create record, the reveal ends here and
    // the guide is not checked.
    if (!point) return;
    const Action leadToGate = [] {
        const Action showLine = [] { GetSystem<MapAreaSystem>().Model->ShowAreaGuideLine.SetValue(true); };
        GetSystem<BuildGuideSystem>().CheckGuide(showLine);
    };
    OrbitCamera::Instance().TurnToTargetAndBack(*point, leadToGate, GateCameraMoveTime, GateCameraHoldTime);
    // Timed against the camera move: the camera arrives at 0.5 seconds, the gate breaks open at
    // 0.6, the shake follows at 1.6, and the hold lasts until 3.
    JobUtils::Delay(this, GateShowDelay, [this] {
        MapAreaManager::Instance().HandleAreaShowAnim();
        JobUtils::Delay(this, GateShakeDelay, [] { CameraAnimManager::Instance().HandleCameraShake(); });
    });
}

} // namespace kelp

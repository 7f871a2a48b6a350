/*
 * Runs the ore cart as a saved state machine that charges, drives out, mines, drives back, unloads
 * and begins again. CheckWorkState calls the handler of the present state. A standing handler does
 * one small step, then either changes the state, which saves and enters CheckWorkState again, or
 * asks for another turn after a delay. A driving handler waits for the move controller to report
 * arrival. The bag controller writes its load into the same CheData, so one save covers state,
 * charge, way point and load.
 */
#include "home/cart/BuildingTaiChe.h"

#include "core/save/SavedText.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "home/cart/TaiCheParts.h"
#include "home/panels/BuildingInfoPanel.h"
#include "home/panels/NeedResourceInfoPanel.h"
#include "home/production/Interval.h"
#include "home/records/BuildingCostOutputConfig.h"
#include "home/records/BuildingSystem.h"
#include "home/zones/BuildingDeliveryArea.h"
#include "home/zones/BuildingStoreArea.h"

namespace kelp {

KELP_COMPONENT(BuildingTaiChe);

namespace {

// Of a trip's time, these seconds are set aside for the drives, however long they really take.
constexpr float runToPickNeedTime = 5;
constexpr float runToPutNeedTime = 5;

constexpr float StoreRecoverySeconds = 0.1f;
constexpr float LoadTurnSeconds = 0.05f;
constexpr float ChargeFlightSeconds = 0.01f;
constexpr float UnloadTurnSeconds = 0.2f;
constexpr float UnloadFlightSeconds = 0.1f;
constexpr float WheelTurnSeconds = 2;

} // namespace

void BuildingTaiChe::Init() {
    SoundingBuilding::Init();
    // StandAt and ShowWhereItWas take points from the track without asking whether it has any.
    if (movePoints.empty()) throw std::invalid_argument("the cart has no track");
    cheDataStr.Open(Format("BuildingTaiChe_CheData_{0}", buildingIndex));
    lastCountPassTimeDate = Clock::Now();
    // The record has to be read first: the next line places the cart by it, and the bag is later
    // rebuilt from it.
    ReadTaiCheData();
    ShowWhereItWas();
    Delay(StoreRecoverySeconds, [this] { RecoverRemainResource(); });
    // The bag rebuilds after 0.5 seconds and then starts the cart's work. The stores are due back
    // after 0.1 seconds, so they come first.
    bagController->Init(*this);
    RefreshPowerProgress();
    InitPutResourceUI();
    RefreshPutResourceUI();
}

void BuildingTaiChe::Refresh() {
    SoundingBuilding::Refresh();
    RefreshPowerProgress();
    RefreshPutResourceUI();
}

void BuildingTaiChe::FinishCreateAnim() {
    InitPutResourceUI();
    SoundingBuilding::FinishCreateAnim();
    // Does nothing if the load is not rebuilt yet; in that case the bag's OnRecovered makes the
    // call that starts the work.
    CheckWorkState();
    ShowPutUIAnimWhenCreate();
}

void BuildingTaiChe::HandleCostStoreAreaCountChanged(GoodIDs good, int newValue) {
    SoundingBuilding::HandleCostStoreAreaCountChanged(good, newValue);
    RefreshPutResourceUI();
}

const BuildingResourceLevelSpeedData& BuildingTaiChe::GetCostOutputSpeedData() const {
    return BuildingCostOutputConfig::Instance().Get(BuildingType::TaiChe, Data->level);
}

int BuildingTaiChe::PowerNeeded() const {
    return GetCostOutputSpeedData().CostOutputSumData.CostSum;
}

int BuildingTaiChe::GetBagSpaceMax() const {
    return GetCostOutputSpeedData().CostOutputSumData.OutputSum;
}

float BuildingTaiChe::GetPowerProgress() const {
    // Without the casts the division would be between whole numbers, and 3 of 10 would give 0
    // instead of 0.3.
    return static_cast<float>(CheData.remainPowerCount) / static_cast<float>(PowerNeeded());
}

float BuildingTaiChe::GetPickingRamainTime() const {
    // With a time sum of 60 and 12 seconds passed, 60 - 12 - 5 - 5 leaves 38.
    return GetCostOutputSpeedData().GetTimeSum() - CheData.workPickingPassTime - runToPickNeedTime - runToPutNeedTime;
}

bool BuildingTaiChe::BagIsFull() const {
    return bagController->Count() >= GetBagSpaceMax();
}

bool BuildingTaiChe::BagIsEmpty() const {
    return !bagController->HasResource();
}

void BuildingTaiChe::ReadTaiCheData() {
    CheData = SavedText::ReadJson<TaiCheData>(cheDataStr).value_or(TaiCheData{});
    // An unknown state becomes unloading, which suits a full and an empty cart alike: a load is
    // put away, and an empty bag leads straight on to charging.
    if (!IsEnumMember(CheData.workState)) CheData.workState = TaiCheWorkState::IdleToPut;
}

void BuildingTaiChe::RecoverRemainResource() {
    RestoreOutputStore(*outputStoreArea->GetTransform().Parent());
    RestoreCostStore(*costStoreArea->GetTransform().Parent());
}

void BuildingTaiChe::ShowWhereItWas() {
    const TaiCheWorkState state = CheData.workState;
    // In these states the index counts along the reversed track. On a track of four points, index
    // 1 on the way back is movePoints[2], and index 0 while picking is the quarry itself.
    const bool countsFromQuarry = state == TaiCheWorkState::Picking || state == TaiCheWorkState::RunToPut;
    const Route way = countsFromQuarry ? Reversed(movePoints) : movePoints;
    moveController->SetPos(way[std::clamp(CheData.wayPointIndex, 0, static_cast<int>(way.size()) - 1)]);
}

// The handler of the new state runs inside this call, so whatever it reads from the record must be
// set beforehand.
void BuildingTaiChe::ChangeWorkState(TaiCheWorkState state) {
    CheData.workState = state;
    SaveTaiCheData();
    RefreshPowerProgress();
    CheckWorkState();
}

void BuildingTaiChe::ChangeWayIndex(int index) {
    CheData.wayPointIndex = index;
    SaveTaiCheData();
}

// Does not save; the caller does so, directly or through ChangeWorkState.
void BuildingTaiChe::ChangeRemainPowerCount(int count) {
    CheData.remainPowerCount = count;
    RefreshPowerProgress();
}

void BuildingTaiChe::CheckWorkState() {
    // Calls also come from outside the timer, after recovery or building. Dropping the pending
    // turn keeps a single chain of turns going, where two would double the pace.
    nextTurn.Stop();
    if (!Data->CanShow() || !bagController->IsRecovered()) return;
    switch (CheData.workState) {
        case TaiCheWorkState::IdleAddPower: return HandleIdleAddPower();
        case TaiCheWorkState::RunToPick: return HandleRunToPick();
        case TaiCheWorkState::Picking: return HandlePicking();
        case TaiCheWorkState::RunToPut: return HandleRunToPut();
        case TaiCheWorkState::IdleToPut: return HandleIdleToPut();
    }
}

void BuildingTaiChe::HandleIdleAddPower() {
    StandAt(movePoints.front());
    // Tested before a block is taken, so the cart takes no more than the trip needs. While the
    // store is empty, it simply asks again every 0.05 seconds.
    if (IsPowerFull()) return ChangeWorkState(TaiCheWorkState::RunToPick);
    if (GameResourceItem* block = costStoreArea->GetCanRemoveResource()) {
        costStoreArea->RemoveStoreResource(*block);
        BlockBag::FlyAndFree(*block, costResourceTargetPoint->Position(), ChargeFlightSeconds);
        ChangeRemainPowerCount(CheData.remainPowerCount + 1);
        SaveTaiCheData();
    }
    RepeatAfter(LoadTurnSeconds);
}

void BuildingTaiChe::HandleRunToPick() {
    Drive(movePoints, [this] {
        // Cleared before the change of state, because HandlePicking reads it at once and would
        // otherwise leave by the last trip's time.
        CheData.workPickingPassTime = 0;
        ChangeWorkState(TaiCheWorkState::Picking);
    });
}

void BuildingTaiChe::HandlePicking() {
    StandAt(movePoints.back());
    // Time alone ends the mining. A cart that fills up early stands and waits, and one that is not
    // yet full leaves all the same.
    if (GetPickingRamainTime() <= 0) return ChangeWorkState(TaiCheWorkState::RunToPut);
    if (!BagIsFull()) {
        const Vec3 seam = createResourceBornPoint->Position();
        bagController->PickResource(BuildingSystem::CreateResource(GoodIDs::TaiKuai, GetTransform(), seam, seam, 0));
    }
    RepeatAfter(LoadTurnSeconds);
}

void BuildingTaiChe::HandleRunToPut() {
    Drive(Reversed(movePoints), [this] {
        // The charge is kept until the cart is home, so a restart on the way does not lose it.
        // ChangeWorkState saves the zero.
        ChangeRemainPowerCount(0);
        ChangeWorkState(TaiCheWorkState::IdleToPut);
    });
}

void BuildingTaiChe::HandleIdleToPut() {
    StandAt(movePoints.front());
    if (BagIsEmpty()) return ChangeWorkState(TaiCheWorkState::IdleAddPower);
    // With no room in the store nothing moves, and the same block is tried again on the next turn.
    if (bagController->PutInto(*outputStoreArea, UnloadFlightSeconds)) PlayCreateResourceAudio();
    RepeatAfter(UnloadTurnSeconds);
}

void BuildingTaiChe::CountWorkPassTime() {
    if (CheData.workState != TaiCheWorkState::Picking || !TakeInterval(lastCountPassTimeDate, 1)) return;
    CheData.workPickingPassTime += 1;
    // Saved with each second counted, so that a restart goes on with the time already spent.
    SaveTaiCheData();
}

void BuildingTaiChe::StandAt(Vec3 place) {
    RefreshWheelAnim(false);
    moveController->SetPos(place);
}

void BuildingTaiChe::Drive(Route way, Action onArrival) {
    RefreshWheelAnim(true);
    const auto arrive = [this, onArrival = std::move(onArrival)] {
        // The next way counts from its own start. If the index stayed at 3 after a track of four
        // points, the drive back would begin at its last point and end at once.
        ChangeWayIndex(0);
        onArrival();
    };
    // A drive resumed after a restart sets off from the last point passed, not from the beginning
    // of the way.
    moveController->HandleMove(
        std::move(way), CheData.wayPointIndex, [this](int index) { ChangeWayIndex(index); }, arrive);
}

void BuildingTaiChe::RepeatAfter(float seconds) {
    nextTurn = Delay(seconds, [this] { CheckWorkState(); });
}

void BuildingTaiChe::RefreshWheelAnim(bool spin) {
    spin ? SpinWheels(allWheels, WheelTurnSeconds) : StopWheels(allWheels);
}

void BuildingTaiChe::RefreshPowerProgress() {
    powerInfoObj->SetActive(Data->CanShow() && CheData.workState == TaiCheWorkState::IdleAddPower);
    // The progress depends on the level's cost, which calls for a built cart.
    if (Data->CanShow()) taiChePowerInfo->RefreshProgress(GetPowerProgress());
}

void BuildingTaiChe::InitPutResourceUI() {
    // Before the cart is built this does nothing, which is why FinishCreateAnim calls it again
    // after Init.
    if (!Data->CanShow()) return;
    const GoodIDs power = GetCostOutputSpeedData().CostSpeedDatas.at(0).ItemID;
    putResourceInfoPanel->RefreshResourceData({{power, 1}}, *putResourceUIInfoPoint);
}

void BuildingTaiChe::RefreshPutResourceUI() {
    putResourceInfoPanel->Object().SetActive(Data->CanShow());
    if (!Data->CanShow()) return;
    // Shows what lies in the input store, not what the cart has taken in: 3 blocks for a charge of
    // 10 read "3/10".
    putResourceInfoPanel->RefreshText(Format("{0}/{1}", costStoreArea->GetCanCostResourceCount(), PowerNeeded()));
}

void BuildingTaiChe::ShowPutUIAnimWhenCreate() {
    PulsePutPanel(putResourceInfoPanel->GetPanelTran(), [this] { RefreshPutResourceUI(); });
}

} // namespace kelp

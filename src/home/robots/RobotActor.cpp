/*
 * Runs a hauler robot as a loop of four saved work states: wait to load, drive out, wait to
 * unload, drive back. Each change of state goes through ChangeWorkState, which saves the record
 * and enters the new state's handler. The waiting handlers just poll the bag; the blocks
 * themselves move in OnTriggerStay, which acts on the area that the robot stands in. Both sides
 * meet in the robot's record, so InitRobot must have set Data before any of this runs.
 */
#include "home/robots/RobotActor.h"

#include "core/analytics/StaticModule.h"
#include "core/app/App.h"
#include "core/audio/AudioClipHelper.h"
#include "core/goods/GoodsConfig.h"
#include "core/goods/PendingCredit.h"
#include "home/carriers/MetArea.h"
#include "home/production/Interval.h"
#include "home/robots/RobotSystem.h"
#include "home/zones/BuildingDeliveryArea.h"
#include "home/zones/BuildingExchangeArea.h"
#include "home/zones/BuildingStoreArea.h"

namespace kelp {

KELP_COMPONENT(RobotBagController);
KELP_COMPONENT(RobotMoveController);
KELP_COMPONENT(RobotActor);

namespace {

constexpr float LoadCheckSeconds = 0.5f;

RobotSystem& Robots() {
    return GetSystem<RobotSystem>();
}

} // namespace

void RobotBagController::Init(RobotActor& robot) {
    robotActor = robot;
    StartRecovery();
}

bool RobotBagController::BagIsFull() const {
    // The limit follows the level, at three blocks each: a level 2 robot is full at 6.
    return Count() >= robotActor->Data->GetBagHoldMax();
}

std::vector<GameResourceData> RobotBagController::SavedEntries() const {
    return robotActor->Data->bagResourceDatas;
}

void RobotBagController::Save(std::vector<GameResourceData> entries) {
    robotActor->Data->bagResourceDatas = std::move(entries);
    Robots().SaveAllRobotData();
    // Raised last, so that listeners find the new load already in the record.
    robotActor->Data->onBagChanged.Raise();
}

void RobotActor::InitRobot(RobotData* data, const RobotWayData& wayData) {
    RobotData fresh;
    fresh.ID = robotID;
    // The pointer is kept for the robot's whole life, which relies on RobotSystem not moving its
    // records.
    Data = data ? data : &Robots().AddData(fresh);
    robotWayData = wayData;
    // The bag reads its load through Data, and UnlockRobot may start work at once, so this belongs
    // between the two.
    bagController->Init(*this);
    UnlockRobot();
}

void RobotActor::UnlockRobot() {
    const bool isUnlocked = Robots().CheckRobotUnlock(robotID);
    Object().SetActive(isUnlocked);
    // The exchange lets the robot start once. This method runs again at every unlock, and a second
    // start would set a second chain of polls and drives going. A locked robot leaves the flag
    // alone and can still start later.
    if (isUnlocked && !std::exchange(isOnMap, true)) CheckRobotState();
}

void RobotActor::OnStart() {
    lastPickResourceTime = lastPutResourceTime = lastDeliveryResourceTime = Clock::Now();
}

void RobotActor::CheckRobotState() {
    if (Data->state == RobotState::Lock) Data->state = RobotState::Born;
    // Born lasts until the way in is driven to its end, so a restart before that resumes the way
    // in from the saved point.
    Data->state == RobotState::Born ? HandleBorn() : HandleWork();
}

void RobotActor::ChangeWorkState(RobotWorkState state) {
    Data->workState = state;
    Robots().SaveAllRobotData();
    HandleWork();
}

void RobotActor::ChangeWayIndex(int index) {
    Data->wayPointIndex = index;
    Robots().SaveAllRobotData();
}

void RobotActor::Drive(Route way, RobotWorkState then) {
    const auto arrive = [this, then] {
        Data->state = RobotState::Work;
        // Must come before the change of state: that enters the next handler at once, and with a
        // full bag the next drive begins right there, reading this index as its starting point.
        ChangeWayIndex(0);
        ChangeWorkState(then);
    };
    moveController->HandleMove(
        std::move(way), Data->wayPointIndex, [this](int index) { ChangeWayIndex(index); }, arrive);
}

void RobotActor::HandleBorn() {
    AudioClipHelper::Instance().PlayRobotBorn();
    Drive(robotWayData.bornWay, RobotWorkState::IdleToPick);
}

void RobotActor::HandleWork() {
    switch (Data->workState) {
        case RobotWorkState::IdleToPick: return HanleIdleToPick();
        case RobotWorkState::RunToPut: return HandleRunToPut();
        case RobotWorkState::IdleToPut: return HandleIdleToPut();
        case RobotWorkState::RunToPick: return HandleRunToPick();
    }
}

void RobotActor::HanleIdleToPick() {
    moveController->SetPos(WorkWay().front());
    if (bagController->BagIsFull()) return ChangeWorkState(RobotWorkState::RunToPut);
    // Looks again every half second until PickResource has filled the bag. A part load does not
    // send the robot off.
    Delay(LoadCheckSeconds, [this] { HanleIdleToPick(); });
}

void RobotActor::HandleRunToPut() {
    Drive(WorkWay(), RobotWorkState::IdleToPut);
}

void RobotActor::HandleIdleToPut() {
    // Also puts a robot that was saved while unloading back at the right end after a restart.
    moveController->SetPos(WorkWay().back());
    if (bagController->BagIsEmpty()) {
        // The trip's coins are reported as one sum before the robot leaves. The exchange sets the
        // sum to 0, so the next trip counts from nothing.
        HandleExchangeGetCoinStatic();
        return ChangeWorkState(RobotWorkState::RunToPick);
    }
    Delay(LoadCheckSeconds, [this] { HandleIdleToPut(); });
}

void RobotActor::HandleRunToPick() {
    // The saved index counts along the reversed way here, so 0 means the unloading end.
    Drive(Reversed(WorkWay()), RobotWorkState::IdleToPick);
}

void RobotActor::HandleExchangeGetCoinStatic() {
    if (exchangeGetCoin > 0) StaticModule::GetCoin(std::exchange(exchangeGetCoin, 0), "Exchange");
}

void RobotActor::OnTriggerStay(Collider& other) {
    BuildingBase* area = MetArea(other);
    if (!area) return;
    switch (area->GetBuildingType()) {
        // The casts are to references, so an area whose type does not match its class throws
        // std::bad_cast.
        case BuildingType::ResourceStoreOutput: return PickResource(dynamic_cast<BuildingStoreArea&>(*area));
        case BuildingType::ResourceStoreCost: return PutResourceToCostStore(dynamic_cast<BuildingStoreArea&>(*area));
        case BuildingType::ResourceDelivery: return DeliveryResource(dynamic_cast<BuildingDeliveryArea&>(*area));
        case BuildingType::ResourceExchange: return ExchangeResource(dynamic_cast<BuildingExchangeArea&>(*area));
        default: return;
    }
}

// A robot on its way in is still marked IdleToPick, and must not help itself to the stores that it passes.
bool RobotActor::MayAct(RobotWorkState step, DateTime& stamp) const {
    // The interval is tested last, so a robot at another step does not touch the stamp.
    return Data->state == RobotState::Work && Data->workState == step && TakeInterval(stamp, BlockBag::TurnSeconds);
}

void RobotActor::PickResource(BuildingStoreArea& store) {
    if (!MayAct(RobotWorkState::IdleToPick, lastPickResourceTime)) return;
    if (store.HasStoredResource() && bagController->CanAddResource()) bagController->TakeFrom(store);
}

void RobotActor::PutResourceToCostStore(BuildingStoreArea& store) {
    if (MayAct(RobotWorkState::IdleToPut, lastPutResourceTime)) bagController->PutInto(store);
}

void RobotActor::DeliveryResource(BuildingDeliveryArea& area) {
    if (!MayAct(RobotWorkState::IdleToPut, lastDeliveryResourceTime)) return;
    // One turn serves the whole list, handing over at most one block for each entry.
    for (const GoodIDs good : area.GetNeedResourceID())
        if (GameResourceItem* block = bagController->GetResource(good)) bagController->DeliverTo(area, *block);
}

void RobotActor::ExchangeResource(BuildingExchangeArea& area) {
    // Shares its stamp with DeliveryResource, so selling and delivering take turns from the same
    // interval.
    if (!MayAct(RobotWorkState::IdleToPut, lastDeliveryResourceTime)) return;
    for (const GoodIDs good : area.GetCanExchangeIDs()) {
        GameResourceItem* block = bagController->GetResource(good);
        if (!block) continue;
        const int price = GoodsConfig::Instance().GetPrice(good);
        // Counted at once for analytics, while the player's coins grow when the credit's action
        // runs. Blocks priced 5 and 8 make 13 for the trip.
        exchangeGetCoin += price;
        const Action pay = PendingCredit::Owe([price] { App::Instance().CurrencyModel.Coin.Add(price); });
        bagController->SellTo(area, *block, pay);
    }
}

} // namespace kelp

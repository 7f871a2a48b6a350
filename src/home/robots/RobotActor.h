#pragma once

#include "engine/physics/ContactListener.h"
#include "home/carriers/BlockBag.h"
#include "home/robots/RobotManager.h"

namespace kelp {

struct RobotData;
enum class RobotWorkState : int;

/// A robot's load.
class RobotBagController : public SavedLoad {
public:
    void Init(RobotActor& robot);

    bool BagIsFull() const;
    bool BagIsEmpty() const { return !HasResource(); }
    bool CanAddResource() const { return IsRecovered() && !BagIsFull(); }

private:
    std::vector<GameResourceData> SavedEntries() const override;
    void Save(std::vector<GameResourceData> entries) override;

    Ref<RobotActor> robotActor;
};

/// Drives a robot along its ways.
class RobotMoveController : public RouteFollower {
public:
    RobotMoveController() : RouteFollower(TurnSeconds) {}

private:
    static constexpr float TurnSeconds = 0.5f;
};

/// A hauler robot: it fills up at one end of its way, unloads into whatever it stands in at the other, and drives
/// back. Every step is saved, so that it goes on from the same leg after a restart.
class RobotActor : public Component, public ContactListener {
public:
    KELP_FIELDS(robotID, bagController, moveController)

    int GetRobotID() const { return robotID; }
    /// Makes the robot a record if it has none.
    void InitRobot(RobotData* data, const RobotWayData& wayData);
    /// Starts the robot if it is unlocked and not yet on the map.
    void UnlockRobot();

    RobotData* Data = nullptr; // set by InitRobot

private:
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;

    void CheckRobotState();
    void ChangeWorkState(RobotWorkState state);
    void ChangeWayIndex(int index);
    void Drive(Route way, RobotWorkState then);
    const Route& WorkWay() const { return robotWayData.workWayDatas.front().workWay; }

    void HandleBorn();
    void HandleWork();
    void HanleIdleToPick();
    void HandleRunToPut();
    void HandleIdleToPut();
    void HandleRunToPick();
    void HandleExchangeGetCoinStatic();

    /// Whether the robot is at that step of its work, and its turn has come.
    bool MayAct(RobotWorkState step, DateTime& stamp) const;
    void PickResource(BuildingStoreArea& store);
    void PutResourceToCostStore(BuildingStoreArea& store);
    void DeliveryResource(BuildingDeliveryArea& area);
    void ExchangeResource(BuildingExchangeArea& area);

    int robotID = 0;
    Ref<RobotBagController> bagController;
    Ref<RobotMoveController> moveController;

    RobotWayData robotWayData;
    bool isOnMap = false;
    DateTime lastPickResourceTime;
    DateTime lastPutResourceTime;
    DateTime lastDeliveryResourceTime; // and of the last block sold
    int exchangeGetCoin = 0;           // earned on this trip, for analytics
};

} // namespace kelp

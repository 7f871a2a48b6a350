#pragma once

#include "core/save/PersistenceData.h"
#include "home/buildings/BuildingKinds.h"
#include "home/carriers/RouteFollower.h"
#include "home/carriers/Wheels.h"
#include "home/zones/GameResourceItem.h"

namespace kelp {

class NeedResourceInfoPanel;
class TaiCheBagController;
class TaiCheMoveController;
class TaiChePowerInfo;
struct BuildingResourceLevelSpeedData;

/// One trip: charging at home, driving out, mining, driving back, unloading.
KELP_ENUM(TaiCheWorkState, IdleAddPower, RunToPick, Picking, RunToPut, IdleToPut);

/// The saved record of the cart.
struct TaiCheData {
    KELP_FIELDS(workState, remainPowerCount, wayPointIndex, workPickingPassTime, bagResourceDatas)

    TaiCheWorkState workState = TaiCheWorkState::IdleAddPower;
    int remainPowerCount = 0;      // blocks taken in for this trip
    int wayPointIndex = 0;         // the point that it last passed on its present way
    float workPickingPassTime = 0; // whole seconds at the quarry so far
    std::vector<GameResourceData> bagResourceDatas;
};

/// The Ore Cart: for a charge of blocks from its input store it fetches a load of titanium from the quarry.
/// It works only while the home scene runs, and goes on where it was after a restart.
class BuildingTaiChe : public SoundingBuilding {
public:
    KELP_FIELDS_FROM(SoundingBuilding, taiChePowerInfo, powerInfoObj, costResourceTargetPoint, movePoints,
                     moveController, bagController, createResourceBornPoint, allWheels, putResourceUIInfoPoint,
                     putResourceInfoPanel)

    void Init() override;
    void Refresh() override;
    /// Starts the present state's work, if the cart is built and its load has been rebuilt.
    void CheckWorkState();
    void SaveTaiCheData() { cheDataStr.SetValue(ToJsonText(CheData)); }

    // These three need a built cart.
    float GetPowerProgress() const;
    bool IsPowerFull() const { return CheData.remainPowerCount >= PowerNeeded(); }
    /// In seconds.
    float GetPickingRamainTime() const;

    TaiCheData CheData;

private:
    void OnFrame() override { CountWorkPassTime(); }
    void FinishCreateAnim() override;
    void HandleCostStoreAreaCountChanged(GoodIDs good, int newValue) override;

    const BuildingResourceLevelSpeedData& GetCostOutputSpeedData() const;
    int PowerNeeded() const;
    int GetBagSpaceMax() const;
    bool BagIsFull() const;
    bool BagIsEmpty() const;

    void ReadTaiCheData();
    void RecoverRemainResource();
    void ShowWhereItWas();
    void ChangeWorkState(TaiCheWorkState state);
    void ChangeWayIndex(int index);
    void ChangeRemainPowerCount(int count);

    void HandleIdleAddPower();
    void HandleRunToPick();
    void HandlePicking();
    void HandleRunToPut();
    void HandleIdleToPut();
    void CountWorkPassTime();
    void StandAt(Vec3 place);
    void Drive(Route way, Action onArrival);
    void RepeatAfter(float seconds);

    void RefreshWheelAnim(bool spin);
    void RefreshPowerProgress();
    void InitPutResourceUI();
    void RefreshPutResourceUI();
    void ShowPutUIAnimWhenCreate();

    Ref<TaiChePowerInfo> taiChePowerInfo;
    Ref<SceneObject> powerInfoObj;
    Ref<Transform> costResourceTargetPoint; // the charge flies here
    Route movePoints;                       // from the home stop to the quarry
    Ref<TaiCheMoveController> moveController;
    Ref<TaiCheBagController> bagController;
    Ref<Transform> createResourceBornPoint;
    Wheels allWheels;
    Ref<Transform> putResourceUIInfoPoint;
    Ref<NeedResourceInfoPanel> putResourceInfoPanel;

    PersistenceData<std::string> cheDataStr;
    DateTime lastCountPassTimeDate;
    RoutineHandle nextTurn;
};

} // namespace kelp

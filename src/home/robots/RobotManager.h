#pragma once

#include "core/app/ComponentSingleton.h"
#include "core/goods/BuildingType.h"
#include "home/carriers/RouteFollower.h"

namespace kelp {

class RobotActor;

/// A robot's beat, from where it loads to where it unloads.
struct RobotWorkWayData {
    KELP_FIELDS(workForBuilding, workWay)

    BuildingType workForBuilding = BuildingType::Null;
    Route workWay;
};

/// The ways of one robot.
struct RobotWayData {
    KELP_FIELDS(robotID, bornWay, workWayDatas)
    void AfterRead(const DataReader& reader) const;

    int robotID = 0;
    Route bornWay;
    std::vector<RobotWorkWayData> workWayDatas; // it works on the first
};

/// Gives the scene's robots their records and ways, and starts those that research unlocks.
class RobotManager : public ComponentSingleton<RobotManager> {
public:
    KELP_FIELDS(robotActors, wayDatas)

    /// Throws when the robot has none.
    const RobotWayData& GetWayData(int robotID) const;

private:
    void HandleAwake() override { CheckRobot(); }
    void OnEnable() override;
    void CheckRobot();
    void HandleNewRobotUnlock();

    std::vector<Ref<RobotActor>> robotActors;
    std::vector<RobotWayData> wayDatas;
};

} // namespace kelp

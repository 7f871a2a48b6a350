#pragma once

#include <deque>

#include "core/app/KelpSystem.h"
#include "core/save/PersistenceData.h"
#include "home/zones/GameResourceItem.h"

namespace kelp {

/// A robot is Born while it drives from the hub to its route.
KELP_ENUM(RobotState, Lock, Born, Work);
KELP_ENUM(RobotWorkState, IdleToPick, RunToPick, IdleToPut, RunToPut);

/// The saved record of one robot.
struct RobotData {
    KELP_FIELDS(ID, level, state, workState, wayPointIndex, bagResourceDatas)

    static constexpr int BlocksPerLevel = 3;
    int GetBagHoldMax() const { return level * BlocksPerLevel; }

    int ID = 0;
    int level = 1;
    RobotState state = RobotState::Lock;
    RobotWorkState workState = RobotWorkState::IdleToPick;
    int wayPointIndex = 0; // the point that it last passed on its present way
    std::vector<GameResourceData> bagResourceDatas;

    Event<> onBagChanged;
};

/// Keeps the robots' records, and how many of the robots research has unlocked.
class RobotSystem : public KelpSystem {
public:
    void Init() override;

    /// Null until the robot has been in a scene. Records stay where they are for the whole run.
    RobotData* GetData(int robotID);
    /// If the robot has a record already, that one is returned.
    RobotData& AddData(const RobotData& data);
    void SaveAllRobotData();

    bool CheckRobotUnlock(int robotID) const { return robotID < UnlockRobotCount.Value(); }
    /// Unlocks one more, unless that would exceed `maxCount`.
    void AddUnlockRobot(int maxCount);
    /// All robots share one level; 0 before they have records.
    int GetRobotLevel();
    void RobotLevelUp(int level);

    PersistenceData<int> UnlockRobotCount;
    Event<> onRobotUnlock;

private:
    void ReadAllRobotData();

    PersistenceData<std::string> AllRobotDataStr;
    std::deque<RobotData> allRobotDatas;
};

} // namespace kelp

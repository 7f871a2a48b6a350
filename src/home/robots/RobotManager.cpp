/*
 * Hands the scene's robots their saved records and their ways on waking, then passes unlock events
 * on to them while it is active.
 */
#include "home/robots/RobotManager.h"

#include "home/robots/RobotActor.h"
#include "home/robots/RobotSystem.h"

namespace kelp {

KELP_COMPONENT(RobotManager);

void RobotWayData::AfterRead(const DataReader& reader) const {
    // RobotActor takes the front of the work ways, and the front and back of the first one,
    // without checking; this keeps those calls valid.
    if (bornWay.empty() || workWayDatas.empty() || workWayDatas.front().workWay.empty())
        reader.Fail("a robot needs a way in and a way to work on");
}

const RobotWayData& RobotManager::GetWayData(int robotID) const {
    const auto found = std::ranges::find(wayDatas, robotID, &RobotWayData::robotID);
    if (found == wayDatas.end()) throw std::out_of_range(Format("robot {0} has no ways", robotID));
    return *found;
}

void RobotManager::OnEnable() {
    WhileActive(GetSystem<RobotSystem>().onRobotUnlock, [this] { HandleNewRobotUnlock(); });
}

void RobotManager::CheckRobot() {
    // A robot without ways makes GetWayData throw, which leaves the robots after it without a
    // record.
    for (const Ref<RobotActor>& robot : robotActors)
        robot->InitRobot(GetSystem<RobotSystem>().GetData(robot->GetRobotID()), GetWayData(robot->GetRobotID()));
}

void RobotManager::HandleNewRobotUnlock() {
    // The event does not say which robot it is for, so all are asked; those already running do not
    // start again.
    for (const Ref<RobotActor>& robot : robotActors) robot->UnlockRobot();
}

} // namespace kelp

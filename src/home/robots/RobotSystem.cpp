/*
 * Keeps the robots' records in memory and writes the full list back as one saved text after a
 * change. Robots are unlocked in the order of their IDs, because a robot counts as unlocked when
 * its ID is below the count.
 */
#include "home/robots/RobotSystem.h"

#include "core/save/SavedRange.h"
#include "core/save/SavedText.h"

namespace kelp {
namespace {
constexpr int HighestCredibleLevel = 100; // far above what research gives
constexpr int HighestCredibleCount = 100; // robots; research gives a handful
} // namespace

void RobotSystem::Init() {
    UnlockRobotCount.Open("RobotSystem_UnlockRobotCount");
    KeepWithin(UnlockRobotCount, 0, HighestCredibleCount);
    AllRobotDataStr.Open("RobotSystem_AllRobotDataStr");
    Log::Info("UnlockRobotCount:{0}", UnlockRobotCount.Value());
    ReadAllRobotData();
}

void RobotSystem::ReadAllRobotData() {
    for (RobotData& data : SavedText::ReadList<RobotData>(AllRobotDataStr)) {
        data.level = std::clamp(data.level, 1, HighestCredibleLevel);
        // A record with an unknown state is dropped, so the robot gets a fresh one from AddData.
        if (IsEnumMember(data.state) && IsEnumMember(data.workState)) allRobotDatas.push_back(data);
    }
}

RobotData* RobotSystem::GetData(int robotID) {
    const auto found = std::ranges::find(allRobotDatas, robotID, &RobotData::ID);
    return found == allRobotDatas.end() ? nullptr : &*found;
}

RobotData& RobotSystem::AddData(const RobotData& data) {
    if (RobotData* known = GetData(data.ID)) return *known;
    // Adding at the end of a deque leaves references to its elements valid, which the robots' Data
    // pointers depend on.
    allRobotDatas.push_back(data);
    SaveAllRobotData();
    return allRobotDatas.back();
}

void RobotSystem::SaveAllRobotData() {
    SavedText::WriteList(AllRobotDataStr, std::vector(allRobotDatas.begin(), allRobotDatas.end()));
}

void RobotSystem::AddUnlockRobot(int maxCount) {
    if (UnlockRobotCount.Value() >= maxCount) return;
    // Adds one per call, even if more are due: from 1 with a maximum of 3, the count becomes 2.
    UnlockRobotCount.Add(1);
    onRobotUnlock.Raise();
}

int RobotSystem::GetRobotLevel() {
    // Robot 0 is the first to be unlocked, and stands for the rest.
    const RobotData* first = GetData(0);
    return first ? first->level : 0;
}

void RobotSystem::RobotLevelUp(int level) {
    for (RobotData& data : allRobotDatas) data.level = level;
    SaveAllRobotData();
}

} // namespace kelp

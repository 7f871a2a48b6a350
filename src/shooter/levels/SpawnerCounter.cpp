/*
 * Turns a level's waves into spawn timers and keeps them in a queue whose front is the current
 * wave. A SpawnerInfo says when a batch is due through OnUpdate and how large it is through
 * GetCount, which must follow each true result, as it also books the batch as spawned.
 */
#include "shooter/levels/SpawnerCounter.h"

#include "engine/base/Log.h"
#include "shooter/levels/SpawnerData.h"

namespace kelp {
namespace {

/// The whole quotient, but at least 1.
int TimesIn(int whole, int part) {
    return part == 0 ? 1 : std::max(whole / part, 1);
}

} // namespace

void SpawnerInfo::Initialize(int countPerS, int ttime, float timeSp) {
    spawnCountPerSecond = countPerS;
    totalTime = ttime;
    timeSpawn = timeSp;
}

bool SpawnerInfo::OnUpdate(float delta) {
    timeFollowed += delta;
    timeFollowing += delta;
    if (timeFollowing < timeSpawn) return false;
    // The remainder is kept so that ticks do not drift: with a tick of 1 and steps of 0.6, the
    // second step is due and leaves 0.2.
    timeFollowing -= timeSpawn;
    return true;
}

int SpawnerInfo::GetCount() {
    const int remaining = totalSpawn - spawned;
    // The first tick at or after the wave's end brings the whole rest, which makes up for rounding
    // in the rate.
    const int count =
        timeFollowed >= static_cast<float>(totalTime) ? remaining : std::min(spawnCountPerSecond, remaining);
    spawned += count;
    return count;
}

void SpawnerCounter::Initialize(const SpawnerData& data) {
    for (int stage = 0; stage < std::ssize(data.timeRanges); ++stage) {
        const int seconds = data.GetStageTotalTime(stage);
        const std::vector<int>& ids = data.GetStageEnemyIDs(stage).datas;
        std::vector<SpawnerInfo>& kinds = infos.emplace_back();
        for (std::size_t kind = 0; kind < ids.size(); ++kind) {
            const int count = data.GetStageEnemyCounts(stage).datas.at(kind);
            // One of the two is always 1. 25 enemies in 10 seconds come 2 a second, 18 in nine
            // ticks and the last 7 at the tenth; 5 enemies in 20 seconds come singly, 4 seconds
            // apart.
            const int perTick = TimesIn(count, seconds), tick = TimesIn(seconds, count);
            kinds.emplace_back(ids[kind], count).Initialize(perTick, seconds, static_cast<float>(tick));
            totalCount += count;
            Log::Info("[TotalTime({0}),Counts({1})]=>Speed({2}),TimeSpawn({3})", seconds, count, perTick, tick);
        }
    }
    Log::Info("Total stages({0}), enemies count({1})", infos.size(), totalCount);
}

std::vector<SpawnerInfo> SpawnerCounter::GetCurrentStage(bool update) {
    if (update && !infos.empty()) {
        ++stageIndex;
        infos.pop_front();
    }
    // The caller gets a copy to count down, and the wave stays at the front until the next update.
    return infos.empty() ? std::vector<SpawnerInfo>() : infos.front();
}

} // namespace kelp

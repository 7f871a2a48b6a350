#pragma once

#include <deque>

#include "shooter/stage/Variate.h"

namespace kelp {

struct SpawnerData;

/// When the enemies of one kind appear during one wave.
class SpawnerInfo {
public:
    SpawnerInfo(int id, int total) : id(id), totalSpawn(total) {}

    /// `countPerS` enemies come every `timeSp` seconds, and all that are left once `ttime` seconds are over.
    void Initialize(int countPerS, int ttime, float timeSp);
    /// True when enemies are due.
    bool OnUpdate(float delta);
    /// How many are due; they count as spawned from now on.
    int GetCount();
    bool HasFinished() const { return spawned >= totalSpawn; }
    int GetTotalCount() const { return totalSpawn; }

    int id; // a row of EnemyDataConfig

private:
    int spawned = 0;
    int totalSpawn;
    int spawnCountPerSecond = 1; // at each tick, however long that is
    int totalTime = 0;           // seconds, like those below
    float timeFollowed = 0;      // since the wave began
    float timeFollowing = 0;     // since the last tick
    float timeSpawn = 1;
};

/// How far a fight has come through its level's waves ("stages").
class SpawnerCounter {
public:
    void Initialize(const SpawnerData& data);
    bool HasFinished() const { return infos.empty(); }
    /// With `update`, goes on to the next wave first. Empty after the last.
    std::vector<SpawnerInfo> GetCurrentStage(bool update);
    int GetStageIndex() const { return stageIndex; }
    int GetTotalCount() const { return totalCount; }

    Variate<int> killCount;

private:
    int stageIndex = 0;
    int totalCount = 0;                         // enemies in all waves
    std::deque<std::vector<SpawnerInfo>> infos; // the current wave and those to come
};

} // namespace kelp

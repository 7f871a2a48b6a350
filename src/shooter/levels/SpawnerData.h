#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "core/goods/RewardData.h"
#include "engine/render/Sprite.h"
#include "shooter/levels/SpawnerCounter.h"

namespace kelp {

/// One number for each kind of enemy in a wave.
struct StageData {
    std::vector<int> datas;
};

/// All that a player has earned once a wave is out.
struct StageAwards {
    /// From pairs of a goods id and a count.
    static StageAwards FromPairs(const std::vector<Vec2Int>& pairs);
    /// Data gives only the list.
    void Read(const DataReader& reader) { ReadValue(reader, awards); }

    std::vector<RewardData> awards;
};

/// One level: its waves ("stages"), and the progress of the fight that plays it. The lists have an entry for each wave.
/// Data writes them wave by wave instead, under "waves".
struct SpawnerData {
    void Read(const DataReader& reader);
    int ID() const { return id; }

    /// Starts from the first wave.
    void Initialize();
    /// Whether every wave has spawned all its enemies.
    bool IsAllStageDown() const { return counter.HasFinished(); }
    /// The same, as told by the wave's index.
    bool IsLastStage() const { return counter.GetStageIndex() == std::ssize(enemyCounts); }
    /// True once as many have been killed as the level holds.
    bool OnKill(int kill);

    /// Seconds.
    int GetStageTotalTime(int stageindex) const { return timeRanges.at(stageindex).y - timeRanges.at(stageindex).x; }
    const StageData& GetStageEnemyIDs(int stageindex) const { return enemyIDs.at(stageindex); }
    const StageData& GetStageEnemyCounts(int stageindex) const { return enemyCounts.at(stageindex); }
    /// Of the current wave.
    bool TryGetStageWarningTag(std::string& tag) const;
    /// Of the wave before the current one.
    bool TryGetLastStageAwards(std::vector<RewardData>& list) const;
    bool TryGetFinalAwards(std::vector<RewardData>& list) const;

    int id = 0;
    TextTag nameTag, desTag;
    Sprite icon, background;
    int totalTime = 0;    // seconds: the length of the progress bar
    bool hasBoss = false; // an arena closes once the last wave is out
    std::vector<std::string> warningTags;
    std::vector<Vec2Int> timeRanges; // seconds, from and to
    std::vector<StageData> enemyIDs;
    std::vector<StageData> enemyCounts;
    std::vector<StageAwards> awards; // the final awards may follow the last wave's
    SpawnerCounter counter;

private:
    bool TryGetAwards(int index, std::vector<RewardData>& list) const;
};

/// The levels.
class SpawnerDataConfig : public ScriptableConfigGroup<SpawnerData, SpawnerDataConfig> {
public:
    /// From the alternative table where the remote switch asks for it. Levels beyond the table replay the last.
    SpawnerData& GetLevelSpawnerData(int lid);
    const std::vector<SpawnerData>& GetAll() const { return All(); }
    /// The ground of the current level.
    Sprite GetBackground() const;
};

/// Other versions of some levels.
class SpawnerDataBConfig : public ScriptableConfigGroup<SpawnerData, SpawnerDataBConfig> {};

} // namespace kelp

/*
 * Reads levels from data into lists that run parallel by wave, and answers questions about the
 * wave that the counter has reached. Reading goes through LevelEntry and WaveEntry, which mirror
 * the written form, and AddWave spreads each wave over the lists. A fight calls Initialize first,
 * then reports kills and asks for warnings and awards. The config picks the row for a level, with
 * fallbacks for an unknown id.
 */
#include "shooter/levels/SpawnerData.h"

#include "core/app/App.h"
#include "core/app/RemoteControlSystem.h"
#include "engine/base/Random.h"
#include "engine/base/Resources.h"
#include "shooter/values/EntityData.h"

namespace kelp {

KELP_TABLE(SpawnerDataConfig);
KELP_TABLE(SpawnerDataBConfig);

namespace {

constexpr int AlternativeBranch = 2;
constexpr std::string_view NoWarning = "1"; // besides the empty tag

/// A wave as data writes it.
struct WaveEntry {
    KELP_FIELDS(seconds, warning, enemies, awards)

    void AfterRead(const DataReader& reader) {
        if (enemies.empty()) reader.Fail("a wave without enemies would never end");
        // The two values skipped here are those that TryGetStageWarningTag treats as no warning.
        if (!warning.empty() && warning != NoWarning) Resources::MentionText(warning, reader.Where());
        // An unknown enemy is reported while the data is read, not when its wave comes up in a
        // fight.
        for (const Vec2Int& kind : enemies)
            if (!EnemyDataConfig::Instance().HasConfigByID(kind.x))
                reader.Fail(Format("there is no enemy {0}", kind.x));
    }

    int seconds = 0;
    std::string warning;
    std::vector<Vec2Int> enemies; // row and count
    std::vector<RewardData> awards;
};

/// A level as data writes it.
struct LevelEntry {
    KELP_FIELDS(id, nameTag, desTag, icon, background, hasBoss, waves, finalAwards)

    int id = 0;
    TextTag nameTag, desTag;
    Sprite icon, background;
    bool hasBoss = false;
    std::vector<WaveEntry> waves;
    // Left out, it makes TryGetFinalAwards return false; an empty list makes it return true with
    // nothing in it.
    std::optional<std::vector<RewardData>> finalAwards;
};

// Waves follow one another without gaps: 20 and 30 seconds give the ranges 0 to 20 and 20 to 50,
// and a total of 50. All the lists must grow together, since one stage index reads them all.
void AddWave(SpawnerData& level, const WaveEntry& wave) {
    level.timeRanges.emplace_back(level.totalTime, level.totalTime + wave.seconds);
    level.totalTime += wave.seconds;
    level.warningTags.push_back(wave.warning);
    level.awards.push_back({wave.awards});
    StageData &ids = level.enemyIDs.emplace_back(), &counts = level.enemyCounts.emplace_back();
    for (const Vec2Int& kind : wave.enemies) {
        ids.datas.push_back(kind.x);
        counts.datas.push_back(kind.y);
    }
}

} // namespace

StageAwards StageAwards::FromPairs(const std::vector<Vec2Int>& pairs) {
    StageAwards result;
    for (const Vec2Int& pair : pairs) result.awards.emplace_back(RewardType::Good, pair.x, pair.y);
    return result;
}

void SpawnerData::Read(const DataReader& reader) {
    LevelEntry entry;
    ReadFields(reader, entry);
    id = entry.id;
    nameTag = entry.nameTag;
    desTag = entry.desTag;
    icon = entry.icon;
    background = entry.background;
    hasBoss = entry.hasBoss;
    for (const WaveEntry& wave : entry.waves) AddWave(*this, wave);
    // The final awards must come after those of the waves: with three waves they sit at index 3,
    // where TryGetFinalAwards looks for them.
    if (entry.finalAwards) awards.push_back({*entry.finalAwards});
}

void SpawnerData::Initialize() {
    // The counter adds waves and enemies to what it holds, so a replay of the same row has to
    // start from a new one.
    counter = SpawnerCounter();
    counter.Initialize(*this);
}

// True once the kills reach the number of enemies in all waves, including those yet to spawn.
bool SpawnerData::OnKill(int kill) {
    counter.killCount.Add(kill);
    return counter.killCount.Value() >= counter.GetTotalCount();
}

bool SpawnerData::TryGetStageWarningTag(std::string& tag) const {
    const int stage = counter.GetStageIndex();
    // The index passes the end after the last wave, which then counts as having no warning.
    tag = stage < std::ssize(warningTags) ? warningTags[stage] : "";
    return !tag.empty() && tag != NoWarning;
}

bool SpawnerData::TryGetLastStageAwards(std::vector<RewardData>& list) const {
    return TryGetAwards(counter.GetStageIndex() - 1, list);
}

bool SpawnerData::TryGetFinalAwards(std::vector<RewardData>& list) const {
    return TryGetAwards(static_cast<int>(enemyIDs.size()), list);
}

bool SpawnerData::TryGetAwards(int index, std::vector<RewardData>& list) const {
    // Both ends occur in normal play: -1 during the first wave, and one past the end when a level
    // has no final awards. The caller's list is then left as it was.
    if (index < 0 || index >= std::ssize(awards)) return false;
    list = awards[index].awards;
    return true;
}

// A level missing from the alternative table is looked up in this one, and an id missing here too
// gets the last row. The result is the table's own row, so a fight's progress is stored in it.
SpawnerData& SpawnerDataConfig::GetLevelSpawnerData(int lid) {
    if (GetSystem<RemoteControlSystem>().LevelDataBranch.Value() == AlternativeBranch)
        if (SpawnerData* alternative = SpawnerDataBConfig::Instance().GetConfigByID(lid)) return *alternative;
    SpawnerData* row = GetConfigByID(lid);
    return row ? *row : All().at(All().size() - 1);
}

Sprite SpawnerDataConfig::GetBackground() const {
    const SpawnerData* row = GetConfigByID(App::Instance().Model.GetCurrentLevel().Value());
    // For an unknown level the row is drawn anew at each call, so two calls may give different
    // pictures.
    return (row ? *row : All().at(Random::Range(0, static_cast<int>(All().size())))).background;
}

} // namespace kelp

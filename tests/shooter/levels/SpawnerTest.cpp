/*
 * Checks how a wave spreads its enemies over time and which table a level is read from, then looks
 * for contradictions in the level tables. The wave test builds its own level and steps a single
 * SpawnerInfo; the others read the config instances. The table tests take the first enemy of the
 * last wave as the one that ends the level.
 */
#include "core/app/App.h"
#include "core/app/RemoteControlSystem.h"
#include "shooter/levels/SpawnerData.h"
#include "shooter/values/EntityData.h"
#include "support/EngineTest.h"

#include <map>
#include <set>
#include <string>

namespace kelp {
namespace {

using SpawnerTest = EngineTest;

TEST_F(SpawnerTest, AWaveSpreadsItsEnemiesOverItsTime) {
    struct Case {
        int count, seconds;
        int firstAt, firstCount, lastAt, lastCount;
    };
    // With at least one enemy a second, each second brings count / seconds rounded down and the
    // last one takes the rest: 59 in 20 s is 19 times 2, then 21. With fewer, one comes every
    // seconds / count rounded down: 7 in 20 s is one every 2 s, ending at 14. With no time at all,
    // the 9 come together at second 1.
    const Case cases[] = {{60, 20, 1, 3, 20, 3}, {10, 30, 3, 1, 30, 1},  {7, 20, 2, 1, 14, 1},
                          {5, 60, 12, 1, 60, 1}, {59, 20, 1, 2, 20, 21}, {9, 0, 1, 9, 1, 9}};
    for (const Case& c : cases) {
        SpawnerData level;
        level.timeRanges = {{10, 10 + c.seconds}};
        level.enemyIDs = {{{1}}};
        level.enemyCounts = {{{c.count}}};
        level.Initialize();
        SpawnerInfo info = level.counter.GetCurrentStage(false).at(0);
        std::vector<std::pair<int, int>> spawns;
        // Each step is a quarter of a second, so dividing by 4 gives the second reached.
        for (int quarter = 1; !info.HasFinished(); ++quarter)
            if (info.OnUpdate(0.25f)) spawns.emplace_back(quarter / 4, info.GetCount());
        EXPECT_EQ(spawns.front(), std::pair(c.firstAt, c.firstCount)) << c.count;
        EXPECT_EQ(spawns.back(), std::pair(c.lastAt, c.lastCount)) << c.count;
    }
}

TEST_F(SpawnerTest, TheRemoteSwitchPrefersTheAlternativeTableAndLateLevelsReplayTheLast) {
    SpawnerDataConfig& levels = SpawnerDataConfig::Instance();
    EXPECT_EQ(&levels.GetLevelSpawnerData(2), levels.GetConfigByID(2));
    GetSystem<RemoteControlSystem>().LevelDataBranch.SetValue(2);
    EXPECT_EQ(&levels.GetLevelSpawnerData(2), SpawnerDataBConfig::Instance().GetConfigByID(2));
    // With the switch on, level 1 still comes from the main table, and 99 gets the last row of
    // that table too.
    EXPECT_EQ(&levels.GetLevelSpawnerData(1), levels.GetConfigByID(1));
    EXPECT_EQ(&levels.GetLevelSpawnerData(99), &levels.All().back());
}

// Each wave's awards replace the last, and the boss bar looks for its boss only once every wave is out.
TEST_F(SpawnerTest, ShippedLevelsNeverTakeAwardsBackAndEndWithTheirBoss) {
    for (const auto* table : {&SpawnerDataConfig::Instance().All(), &SpawnerDataBConfig::Instance().All()}) {
        for (const SpawnerData& level : *table) {
            std::map<int, int> earned;
            for (const StageAwards& wave : level.awards) {
                std::map<int, int> now;
                // Repeated goods are added up. In the check below, now[goods] is 0 for goods that
                // this wave leaves out, so dropping them fails: after 50 of one kind, the next
                // wave must list at least 50.
                for (const RewardData& award : wave.awards) now[award.GoodsID] += award.Count;
                for (const auto& [goods, count] : earned) EXPECT_GE(now[goods], count) << level.id;
                earned = now;
            }
            const int lastEnemy = level.enemyIDs.back().datas.front();
            // Compared both ways: a level without hasBoss must not end with a boss either.
            EXPECT_EQ(EnemyDataConfig::Instance().GetConfigByID(lastEnemy)->isBoss, level.hasBoss) << level.id;
        }
    }
}

// The teleporter pictures a boss level by its boss: two levels that end with different bosses never share a picture.
TEST_F(SpawnerTest, ShippedBossLevelsPictureTheirOwnBoss) {
    std::map<std::string, std::set<int>> bossesByPicture;
    for (const SpawnerData& level : SpawnerDataConfig::Instance().All()) {
        if (!level.hasBoss) continue;
        const int boss = level.enemyIDs.back().datas.front();
        // Grouped by entityId and not by row id, so two rows of the same boss may share a picture.
        bossesByPicture[level.icon.Path()].insert(EnemyDataConfig::Instance().GetConfigByID(boss)->entityId);
    }
    // Without a minimum, an empty map would pass the loop below.
    EXPECT_GE(bossesByPicture.size(), 5u);
    for (const auto& [picture, bosses] : bossesByPicture) EXPECT_EQ(bosses.size(), 1u) << picture;
}

} // namespace
} // namespace kelp

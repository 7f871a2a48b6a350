/*
 * Checks the stage's rules: waves and awards, pausing, the first touch, enemy pooling, spawn
 * places and the choice of mecha. Most tests call Begin, change the stage directly or through
 * KillAll, and let the driver play on before reading the state. The pooling and spawning tests run
 * no frames between creations, so they see the stage before it has tidied up.
 */
#include "core/app/App.h"
#include "fight/equipment/EquipSystem.h"
#include "shooter/ArenaTest.h"
#include "shooter/guns/AttConfig.h"
#include "shooter/levels/EnemySpawner.h"
#include "shooter/stage/GameManager.h"
#include "shooter/values/EntityData.h"

namespace kelp {
namespace {

using testing::ElementsAre;

class StageTest : public ArenaTest {
protected:
    static GameManager& Manager() { return GameManager::Instance(); }
    static void KillAll() {
        for (const Ref<Enemy>& enemy : Stage().GetEnemies()) enemy->OnAttack({.basicHurt = 99999});
    }
};

TEST_F(StageTest, WavesReplaceTheirAwardsAndTheWinWaitsForTheLastEnemy) {
    Begin(2);
    driver.Play(1.5);
    KillAll();
    driver.Play(1);
    EXPECT_EQ(Stage().GetEnemyCount(), 2);
    // A later wave's award takes the place of the earlier one, so the second check expects 25 and
    // not 35.
    EXPECT_THAT(Stage().GetGameAwards(false), ElementsAre(RewardData(GoodIDs::Money, 10)));
    KillAll();
    driver.Play(1.2);
    EXPECT_FALSE(EnemySpawner::Instance().GetFence());
    driver.Play(3);
    EXPECT_TRUE(EnemySpawner::Instance().GetFence());
    EXPECT_THAT(Stage().GetGameAwards(false), ElementsAre(RewardData(GoodIDs::Money, 25)));
    // The last wave has appeared and its award is set, yet the stage is not won while its enemies
    // live.
    EXPECT_TRUE(Manager().IsPlaying());
    KillAll();
    driver.Play(1.2);
    EXPECT_EQ(Manager().gameState.Value(), GameState::Success);
}

TEST_F(StageTest, NothingMovesOrCountsOutsidePlaying) {
    Begin();
    const Enemy& walker = Place(Walker, {0, 10});
    int fired = 0;
    const Ref<Trigger> timer =
        Manager().AddTrigger([&](const std::any& data) { fired += std::any_cast<int>(data); }, 1, 5);
    driver.Play(0.5);
    Manager().gameState.SetValue(GameState::Pausing);
    const Vec3 position = walker.GetTransform().Position();
    driver.Play(3);
    EXPECT_EQ(walker.GetTransform().Position(), position);
    // Only half a second was played; had the three paused seconds counted, this would read 3.
    EXPECT_EQ(Stage().playedTime.Value(), 0);
    EXPECT_EQ(fired, 0);

    Manager().gameState.SetValue(GameState::Playing);
    driver.Play(3);
    EXPECT_EQ(fired, 5);
    EXPECT_FALSE(timer);
}

TEST_F(StageTest, TheVeryFirstFightWaitsForATouch) {
    driver.Start("Main");
    driver.Play(3);
    EXPECT_FALSE(Manager().IsPlaying());
    driver.Tap(Target::Point({0.5f, 0.3f}));
    EXPECT_TRUE(Manager().IsPlaying());
    // The restart shows that the touch is remembered between runs, since play now begins without
    // one.
    driver.Restart();
    driver.Play(0.2);
    EXPECT_TRUE(Manager().IsPlaying());
}

TEST_F(StageTest, AnEnemyReusedBeforeTheSweepIsListedAndParkedOnce) {
    Begin();
    std::set<const Enemy*> used;
    for (int i = 0; i < 120; ++i) {
        Enemy& enemy = Stage().CreateEnemy(Dummy);
        used.insert(&enemy);
        enemy.SetDeathState();
    }
    // No frame runs between the deaths, so 120 creations share 50 objects, and a reused enemy must
    // not be listed a second time.
    EXPECT_EQ(used.size(), 50u);
    EXPECT_EQ(Stage().GetEnemyCount(), 50);

    Stage().UnloadFPS(); // with all of them dead already
    used.clear();
    for (int i = 0; i < 120; ++i) used.insert(&Stage().CreateEnemy(Dummy));
    // None of these die, so an object parked twice would be handed out twice and make the set
    // smaller than 120.
    EXPECT_EQ(used.size(), 120u);
}

TEST_F(StageTest, EnemiesAppearInTheStripsRoundTheMecha) {
    Begin();
    // A centre away from the origin shows that the strips follow the mecha.
    const Vec3 centre{40, -7, 0};
    Mecha().GetTransform().SetPosition(centre);
    std::set<std::pair<bool, bool>> sides;
    for (int i = 0; i < 200; ++i) {
        const Vec3 offset = Stage().CreateEnemy(Dummy).GetTransform().Position() - centre, size = glm::abs(offset);
        ASSERT_TRUE(size.x <= 11 && size.y <= 15.5f && (size.x >= 8 || size.y >= 12.5f));
        // The pair names a side: an offset of (-9, 3) gives true and false, the left. A corner
        // counts as left or right.
        sides.emplace(size.x >= 8, (size.x >= 8 ? offset.x : offset.y) > 0);
    }
    EXPECT_EQ(sides.size(), 4u);
}

TEST_F(StageTest, TheMechaIsTheTutorialLevelsOrTheWeapons) {
    AppModel& model = App::Instance().Model;
    model.GetUnlockLevel().SetValue(3);
    model.GetCurrentLevel().SetValue(2);
    EXPECT_EQ(GameManager::GetChoosedMechaData()->id, 2);
    // The current level is still 2, but with four levels unlocked it no longer decides; the weapon
    // added below does.
    model.GetUnlockLevel().SetValue(4);
    EXPECT_EQ(GameManager::GetChoosedMechaData()->id, 4);
    GetSystem<EquipSystem>().AddLoadedEquip(Equip::Create(3, EquipQuality::Quality1));
    EXPECT_EQ(GameManager::GetChoosedMechaData()->id, 6);
}

} // namespace
} // namespace kelp

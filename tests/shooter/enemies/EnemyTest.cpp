/*
 * Places enemies from the fixture rows around a mecha at the origin and checks how they die, drop,
 * move and shoot. Some hits are given directly through OnAttack, others come from effects, bullets
 * and the laser on the stage. Time passes through driver.Play, and the shooting tests look just
 * before and just after a moment, such as 1.9 s and 2.1 s around a volley due at 2 s.
 */
#include "core/helpers/Utils.h"
#include "shooter/ArenaTest.h"
#include "shooter/effects/GameEffect.h"
#include "shooter/enemies/Skills.h"
#include "shooter/guns/Bullet.h"
#include "shooter/hazards/Venom.h"
#include "shooter/levels/SpawnerData.h"
#include "shooter/pickups/Pickable.h"
#include "shooter/stage/GameManager.h"
#include "shooter/stage/InGameStatistics.h"
#include "shooter/values/EntityData.h"

namespace kelp {
namespace {

using testing::ElementsAre;

class EnemyTest : public ArenaTest {
protected:
    EnemyTest() { Begin(); }

    /// In whole degrees, in the order they were fired. The fixture's skill bullets hang where they start.
    static std::vector<int> BulletAngles() {
        std::vector<int> angles;
        // Rounding comes before the modulo, so 359.6 becomes 360 and reads as 0.
        for (const Ref<Bullet>& bullet : Stage().GetBullets())
            angles.push_back(RoundToInt(Utils::GetAngle(bullet->GetTransform().Right())) % 360);
        return angles;
    }
};

TEST_F(EnemyTest, ItDiesDropsAndCountsOnceHoweverOftenItIsHit) {
    Enemy& enemy = Place(Dummy, {5, 0});
    for (int hit = 0; hit < 3; ++hit) enemy.OnAttack({.attType = AttType::Satellite, .basicHurt = 500});
    // A Dummy has 120 life: the first hit of 500 counts for no more than that, and the two on the
    // dead enemy add nothing.
    EXPECT_EQ(InGameStatistics::Instance().satelliteDamage.Value(), 120);
    EXPECT_EQ(InGameStatistics::Instance().killedEnemies.Value(), 1);
    EXPECT_EQ(Stage().GetSpawnerData()->counter.killCount.Value(), 1);
    EXPECT_EQ(CountOnStage<ExpItem>(), 1);
    EXPECT_EQ(CountOnStage<Venom>(), 1);
}

TEST_F(EnemyTest, ItsDropsLieWhereItFellAndItsBoxFartherOut) {
    // The row is changed before Place, so that the enemy is made from the new values.
    EnemyData& row = *EnemyDataConfig::Instance().GetConfigByID(Dummy);
    row.boxItemId = 1;
    row.buffRate = {1, 1};
    row.venomHurt = 7;
    Place(Dummy, {0, 5}).OnAttack({.basicHurt = 500});
    const auto where = [](const Component* drop) { return Vec2(drop->GetTransform().Position()); };
    EXPECT_EQ(where(Stage().Object().FindInChildren<ExpItem>()), Vec2(0, 5));
    // Two units beyond the enemy, as seen from the mecha.
    EXPECT_EQ(where(Stage().Object().FindInChildren<BoxItem>()), Vec2(0, 7));
    EXPECT_EQ(CountOnStage<LifeItem>() + CountOnStage<MagnetItem>(), 1);
    const Venom& pool = *Stage().Object().FindInChildren<Venom>();
    EXPECT_EQ(where(&pool), Vec2(0, 5));
    EXPECT_EQ(pool.burnHurt, 7);
}

TEST_F(EnemyTest, ABlastHitsOnceAndASecondBurnAddsNothing) {
    Enemy& enemy = Place(Dummy, {5, 0});
    GameEffect::Instance().PlayTraneitShootFx({5, 0, 0}, 20);
    driver.Play(1);
    // 120 less one hit of 20, though the blast had a whole second to hit again.
    EXPECT_EQ(enemy.liveConfig.Value(), 100);
    enemy.OnAttack({.burnHurt = 3});
    enemy.OnAttack({.burnHurt = 50});
    driver.Play(2.5);
    // Two ticks of 3 in 2.5 s. The stronger burn of 50 neither replaces the first nor adds to it.
    EXPECT_EQ(enemy.liveConfig.Value(), 94);
}

TEST_F(EnemyTest, ItChasesStopsToShootAndIsNeverLeftBehindUnlessABoss) {
    const Enemy &walker = Place(Walker, {0, 10}), &gunner = Place(Gunner, {-6, 0});
    const Enemy &straggler = Place(Dummy, {-16, 0}), &boss = Place(FireBoss, {-16, 0});
    const int life = Mecha().liveConfig.Value();
    driver.Play(3);
    // 2 units a second for 3 s.
    EXPECT_NEAR(walker.GetTransform().Position().y, 4, 0.2);
    EXPECT_NEAR(gunner.GetTransform().Position().x, -4.4, 0.2);
    EXPECT_LT(Mecha().liveConfig.Value(), life);
    // With the mecha at the origin, its move direction times 12.5 is a place on the stage: the
    // straggler has been put ahead of it, which the equally distant boss is spared.
    EXPECT_LT(Distance(straggler.GetTransform().Position(), Mecha().GetMoveDir() * 12.5f), 0.1);
    EXPECT_NEAR(boss.GetTransform().Position().x, -16, 0.1);
}

TEST_F(EnemyTest, AReusedBossStillFiresOneLopsidedFanFromEachMuzzle) {
    for (int life = 0; life < 60; ++life) Place(FireBoss, {-8, 0}).SetDeathState(); // once round the pool
    Place(FireBoss, {-8, 0});
    driver.Play(1.9);
    EXPECT_THAT(BulletAngles(), ElementsAre());
    driver.Play(0.2);
    // The shots are 35 degrees apart and turned half a step clockwise from the line to the mecha:
    // -52.5, -17.5 and 17.5, with halves rounded up. A boss that fired twice would list them
    // twice.
    EXPECT_THAT(BulletAngles(), ElementsAre(360 - 52, 360 - 17, 18));
}

TEST_F(EnemyTest, ARingGoesRoundBulletByBulletAfterItsDelay) {
    Place(Ringer, {8, 0});
    driver.Play(1.9);
    EXPECT_THAT(BulletAngles(), ElementsAre());
    driver.Play(0.38);
    // Steps of 30 degrees, so twelve bullets close the circle.
    EXPECT_THAT(BulletAngles(), ElementsAre(0, 30, 60));
    GameManager::Instance().gameState.SetValue(GameState::Pausing);
    // Longer than the 1.5 s in which the other nine come out below, so a pause that held nothing
    // back would show.
    driver.Play(2);
    EXPECT_EQ(BulletAngles().size(), 3u) << "a pause holds the rest back";
    GameManager::Instance().gameState.SetValue(GameState::Playing);
    driver.Play(1.5);
    EXPECT_EQ(BulletAngles().size(), 12u);
}

TEST_F(EnemyTest, TheLaserFollowsTheMechaAndHoldsItsBossStill) {
    const Enemy& boss = Place(LaserBoss, {0, 9});
    const RadialSkill& skill = *boss.Object().FindInChildren<RadialSkill>();
    const int life = Mecha().liveConfig.Value();
    driver.Play(2.9);
    EXPECT_FALSE(skill.IsLaserEnable());
    driver.Play(0.3);
    // Taken 0.3 s after the laser was last seen off, so that steps made before the beam starts do
    // not count against standing still.
    const Vec3 position = boss.GetTransform().Position();
    driver.Play(1.7);
    EXPECT_TRUE(skill.IsLaserEnable());
    EXPECT_EQ(boss.GetTransform().Position(), position);
    EXPECT_NEAR(life - Mecha().liveConfig.Value(), 30, 3) << "three hits, less the mecha's armour";
    driver.Play(0.3);
    EXPECT_FALSE(skill.IsLaserEnable());
}

} // namespace
} // namespace kelp

/*
 * Exposes still enemies and the mecha itself to blasts, burns and venom pools, and measures the
 * life and speed that these cost. Places and times are chosen so that a hit too many changes the
 * expected number.
 */
#include "shooter/MechaTest.h"
#include "shooter/effects/GameEffect.h"
#include "shooter/hazards/Burning.h"
#include "shooter/hazards/Venom.h"

namespace kelp {
namespace {

using HazardTest = MechaTest;

TEST_F(HazardTest, ABlastHitsEachEnemyInsideOnce) {
    Enemy &inside = Post({1.5f, 0}), &outside = Post({5, 0});
    GameEffect::Instance().PlayForceFieldFx(Mecha().GetTransform(), 10, 2.5f);
    for (const float x : {1.5f, 8.0f, 1.5f}) { // it is thrown out and comes back
        inside.GetTransform().SetPosition({x, 0, 0});
        driver.Play(0.2);
    }
    // One hit of 10, although the enemy was inside twice. The other one at 5 is beyond the radius
    // of 2.5.
    EXPECT_EQ(Lost(inside), 10);
    EXPECT_EQ(Lost(outside), 0);
    EXPECT_EQ(Lost(Mecha()), 0);
}

TEST_F(HazardTest, ABurnTicksEachSecondAndGoesOut) {
    Enemy& enemy = Post({3, 0});
    enemy.AddBurningHurt(5);
    driver.Play(2.5);
    // Two ticks of 5, at 1 s and 2 s.
    EXPECT_EQ(Lost(enemy), 10);
    driver.Play(5);
    EXPECT_THAT(Lost(enemy), testing::AnyOf(20, 25)); // the fifth hit races the fifth tick
    EXPECT_EQ(CountOnStage<Burning>(), 0);
}

TEST_F(HazardTest, OverlappingPoolsSlowOnceAndNeverHurtFromAfar) {
    Set(Mecha().moveSpeedConfig, 200);
    const auto walkTo = [&](float x) {
        Mecha().GetTransform().SetPosition({x, 0, 0});
        driver.Play(0.1);
    };
    for (const float x : {4.0f, 5.0f}) {
        Enemy& source = Place(Dummy, {x, 0});
        Stage().CreateVenom(source);
        source.SetDeathState();
    }
    for (Venom* pool : All<Venom>()) {
        pool->burnHurt = 9;
        pool->movingRate = -30;
    }
    walkTo(3.5f);
    walkTo(4.5f);
    // 200 less 30% once. Counting both pools would give 80 or 98.
    EXPECT_EQ(Mecha().moveSpeedConfig.Value(), 140);
    // Stops at the first hit, so that the mecha can leave before a second. The 2.2 s at the origin
    // below would be time enough for more.
    ASSERT_TRUE(driver.PlayUntil([] { return Lost(Mecha()) > 0; }, 1.1));
    walkTo(3.5f);
    EXPECT_EQ(Mecha().moveSpeedConfig.Value(), 200);
    walkTo(0);
    driver.Play(2.2);
    EXPECT_EQ(Lost(Mecha()), 9);
    driver.Play(3);
    EXPECT_EQ(CountOnStage<Venom>(), 0);
}

} // namespace

} // namespace kelp

/*
 * Tests the mecha's gun and its bullets, from aiming, firing and reloading to bouncing, range and
 * recoil. Some tests call Shooting, SingleShoot or OnUpdate themselves to control each shot and
 * step; others let the driver play, so that bullets fly and the gun turns. Values are set before
 * the shot that is meant to use them.
 */
#include "shooter/MechaTest.h"
#include "shooter/guns/AutoDir.h"
#include "shooter/guns/BulletLoader.h"
#include "shooter/guns/DirectDir.h"
#include "shooter/guns/Recoil.h"

namespace kelp {
namespace {

using testing::ElementsAreArray;
using GunTest = MechaTest;

TEST_F(GunTest, FansLeanClockwiseAndCostOneRound) {
    // Bullets are 10 degrees apart and a fan of n starts at -5n, so its middle lies at -5. A
    // single bullet flies straight instead.
    const std::vector<std::vector<int>> fans = {{0}, {-10, 0}, {-15, -5, 5}, {-20, -10, 0, 10}};
    for (const std::vector<int>& fan : fans) {
        // Clears the last fan, so that only the bullets of this volley are read.
        Stage().UnloadFPS();
        Set(Mecha().shootRangeConfig, static_cast<int>(fan.size()));
        Gun().Shooting({1, 0});
        std::vector<int> angles;
        for (const Ref<Bullet>& bullet : Stage().GetBullets())
            angles.push_back(Degrees(bullet->GetTransform().Right()));
        EXPECT_THAT(angles, ElementsAreArray(fan));
    }
    // Four volleys with ten bullets in all cost four rounds.
    EXPECT_EQ(Mecha().bulletCapacityConfig.currentFull - Mecha().bulletCapacityConfig.Value(), 4);
}

TEST_F(GunTest, TimerRunsOnlyWithATargetAndAnEmptyMagazineReloads) {
    const auto steps = [](int count) {
        while (count-- > 0) Gun().OnUpdate(Step);
    };
    int volleys = 0;
    Gun().onFiring.Subscribe(Gun(), [&] { ++volleys; });
    // 250 means 2.5 shots a second, one in 20 steps of 0.02 s. The reload speed of 50 below means
    // half a magazine a second, or 100 steps.
    Set(Mecha().shootSpeedConfig, 250);
    Set(Mecha().bulletCapacityConfig, 1);
    Set(Mecha().bulletReloadSpeedConfig, 50);
    Transform& target = Post({3, 0}).GetTransform();

    Gun().SetDanger(target, true);
    steps(19);
    Gun().SetDanger(target, false);
    // Without a target the timer neither advances nor starts over: the 19 steps are kept, and one
    // more fires.
    steps(50);
    EXPECT_EQ(volleys, 0);
    Gun().SetDanger(target, true);
    steps(1);
    EXPECT_EQ(volleys, 1);

    steps(99);
    EXPECT_EQ(volleys, 1);
    EXPECT_NEAR(Gun().bulletLoader->loadRate.Value(), 0.99f, 1e-4f);
    // The reload ends and the shot follows in the same step, as the 20 steps between shots have
    // long passed.
    steps(1);
    EXPECT_EQ(volleys, 2);
}

TEST_F(GunTest, AimsAtTheNearestLivingEnemyInRange) {
    // 500 is 5 units: the enemies at 3 and 4.5 are inside, the one at 7 is not.
    Mecha().warnShootDistConfig.current.SetValue(500);
    Enemy &far = Post({0, -4.5f}), &near = Post({-3, 0});
    Post({7, 0});
    Entity* target = nullptr;
    driver.Play(0.5);
    ASSERT_TRUE(Gun().TryGetTargetCahce(target));
    EXPECT_EQ(target, &near);
    EXPECT_NEAR(Gun().GetGunDir().x, -1, 0.01f);

    near.SetDeathState();
    // Asks for a fresh target and not the cached one, since no time passes after the death.
    ASSERT_TRUE(Gun().TryGetTarget(target));
    EXPECT_EQ(target, &far);
    far.SetDeathState();
    EXPECT_FALSE(Gun().TryGetTarget(target));
}

TEST_F(GunTest, BulletsBounceThenPierceThenEnd) {
    Set(Mecha().bulletHurtConfig, 7);
    Set(Mecha().penetrateConfig, 1);
    Set(Mecha().shootDistConfig, 9);
    const Enemy &first = Post({2, 0}), &second = Post({4, 0}), &third = Post({6, 0});
    Gun().SingleShoot({1, 0}, {1, 0});
    driver.Play(1);
    // A penetrate value of 1 lets the bullet through one enemy. It ends in the second, though the
    // third at 6 lies within its range of 9.
    EXPECT_THAT((std::vector{Lost(first), Lost(second), Lost(third)}), ElementsAreArray({7, 7, 0}));

    Set(Mecha().bulletBounceConfig, 1);
    Gun().SingleShoot({1, 0}, {1, 0});
    Bullet& bullet = *Stage().GetBullets().back();
    // The three hits are given by hand with no time in between: the first turns the bullet back,
    // the second leaves its heading alone, the third ends it.
    bullet.OnAttack({});
    const int rebound = Degrees(bullet.GetTransform().Right());
    EXPECT_GE(std::abs(rebound), 150);
    bullet.OnAttack({});
    EXPECT_TRUE(bullet.IsLiving());
    EXPECT_EQ(Degrees(bullet.GetTransform().Right()), rebound);
    bullet.OnAttack({});
    EXPECT_FALSE(bullet.IsLiving());
}

TEST_F(GunTest, ASplinterIsCreditedToItsParentsWeaponAndEndsAtItsRange) {
    Set(Mecha().shootDistConfig, 5);
    Set(Mecha().bulletSpeedConfig, 10);
    Gun().SingleShoot({1, 0}, {1, 0});
    const Bullet& parent = *Stage().GetBullets().back();
    Bullet& splinter = *Stage().CreateBullet(parent.GetId());
    splinter.CopyState(parent);
    splinter.Object().SetActive(true);
    EXPECT_EQ(splinter.GetAttConfig().attType, AttType::PlayerWeapon);
    // 5 units at speed 10 take 0.5 s, so the checks fall at 0.45 and 0.55 s.
    driver.Play(0.45);
    EXPECT_TRUE(splinter.IsLiving());
    driver.Play(0.1);
    EXPECT_FALSE(splinter.IsLiving());
}

TEST_F(GunTest, RapidFireLeavesTheGunOnItsMount) {
    Recoil& mount = *All<Recoil>().at(0);
    // A new kick comes every two steps, before the mount has settled. If each left some drift
    // behind, it would still show after the rest below.
    for (int shot = 0; shot < 20; ++shot) {
        mount.Playing(AxisRight);
        driver.Step(2);
    }
    EXPECT_GT(Length(mount.GetTransform().LocalPosition()), 0.01f);
    driver.Play(0.2);
    EXPECT_LT(Length(mount.GetTransform().LocalPosition()), 0.001f);
}

TEST_F(GunTest, ATurnerAlsoTurnsToItsExactOpposite) {
    AutoDir& turner = SceneObject::Create("Turner").Add<AutoDir>();
    turner.SetDir(-AxisRight);
    // Plays one second. Between exact opposites neither way round is shorter, and a plain blend of
    // the two can pass through zero.
    for (int step = 0; step < 50; ++step) turner.OnUpdate(Step);
    EXPECT_NEAR(turner.GetDir().x, -1, 0.01f);
}

} // namespace

} // namespace kelp

/*
 * Checks the weapons a mecha can take besides its gun: drones, satellites, lightning, the yoyo,
 * water drops and the rest. A test usually takes or improves a weapon with Raise, lets it work on
 * a posted enemy, and reads the damage or the weapon's objects on the stage. The targets are
 * placed, and often enlarged, so that the weapon under test reaches them.
 */
#include "engine/render/Camera.h"
#include "shooter/MechaTest.h"

#include "shooter/stage/GameManager.h"
#include "shooter/stage/InGameStatistics.h"
#include "shooter/weapons/Aircraft.h"
#include "shooter/weapons/BallYoyo.h"
#include "shooter/weapons/Satellite.h"
#include "shooter/weapons/Traneit.h"
#include "shooter/weapons/WeaponData.h"
#include "ui/toggles/Swap.h"

namespace kelp {
namespace {

using testing::UnorderedElementsAre;
using WeaponTest = MechaTest;

TEST_F(WeaponTest, AddOnsAreIdleUntilTakenAndThenCreditedTheirOwnDamage) {
    InGameStatistics& statistics = InGameStatistics::Instance();
    // The damage members are references, so each row reads the live statistic and not a copy from
    // the start.
    const struct {
        SingleType type;
        int amount;
        AircraftType kind;
        const PersistenceData<int>& damage;
    } weapons[] = {{SingleType::AirBodyCount, 1, AircraftType::A, statistics.aircraftADamage},
                   {SingleType::AirBodyCount, 1, AircraftType::B, statistics.aircraftBDamage},
                   {SingleType::StlBodyCount, 1, {}, statistics.satelliteDamage},
                   {SingleType::OrfBodyCount, 12, {}, statistics.orientDamage},
                   {SingleType::TrtShootCount, 2, {}, statistics.traneitDamage},
                   {SingleType::WBHurt, 0, {}, statistics.waterDamage},
                   {SingleType::FFRange, 200, {}, statistics.forceFieldDamage}};
    Transform& target = Post({3, 0}).GetTransform();
    target.SetLocalScale(Vec3(2));
    for (const auto& weapon : weapons) {
        SCOPED_TRACE(EnumName(weapon.type));
        // Weapons taken earlier go on working, so a zero here also shows that their damage was not
        // credited to this one. Drones of kind B, for example, still stand at 0 after five seconds
        // of kind A.
        EXPECT_EQ(weapon.damage.Value(), 0);
        Raise(weapon.type, weapon.amount, weapon.kind);
        for (int tenth = 0; tenth < 50; ++tenth) {
            target.SetPosition({3, 0, 0}); // against the knock-back
            driver.Play(0.1);
        }
        EXPECT_GT(weapon.damage.Value(), 0);
    }
}

TEST_F(WeaponTest, DronesShareTheirCountAndCircleButNotTheirGuns) {
    Raise(SingleType::AirBodyCount, 3, AircraftType::A);
    Raise(SingleType::AirBodyCount, 1, AircraftType::B);
    Raise(SingleType::AirShootRange, 5, AircraftType::A);
    Raise(SingleType::AirBulletHurt, 1000, AircraftType::B);
    std::vector<int> angles;
    for (const AutoFire* gun : All<Aircraft>().at(0)->Object().FindAllInChildren<AutoFire>()) {
        // Adding 360 before the remainder turns a negative angle such as -90 into 270. Three
        // drones of one kind and one of the other share a single circle, 90 degrees apart.
        angles.push_back((Degrees(gun->GetTransform().Parent()->LocalPosition()) + 360) % 360);
        EXPECT_EQ(gun->bulletHurtConfig->Value() > 1000, gun->aircraftType == AircraftType::B);
        EXPECT_TRUE(gun->aircraftType == AircraftType::B || gun->shootRangeConfig->Value() == 1);
    }
    EXPECT_THAT(angles, UnorderedElementsAre(0, 90, 180, 270));

    EXPECT_FALSE(Mecha().IsLimitFull(SingleType::AirBodyCount, AircraftType::B));
    Raise(SingleType::AirBodyCount, 100, AircraftType::A);
    // Only kind A was raised, yet kind B is now full as well, because the count is common to both.
    EXPECT_TRUE(Mecha().IsLimitFull(SingleType::AirBodyCount, AircraftType::B));
    EXPECT_TRUE(Mecha().IsLimitFull(SingleType::InvalidType, AircraftType::A));
}

TEST_F(WeaponTest, SatelliteUpgradesReachEveryBladeAndSkinsFlipInTurn) {
    Raise(SingleType::StlBodyCount, 2);
    // The damage is read before the upgrade, so the check does not depend on the number in the
    // table.
    const int hurt = All<SatelliteBullet>().at(0)->GetAttConfig().basicHurt;
    Raise(SingleType::StlTouchHurt, 5, {}, true);
    ASSERT_EQ(CountOnStage<SatelliteBullet>(), 2);
    for (const SatelliteBullet* blade : All<SatelliteBullet>()) EXPECT_EQ(blade->GetAttConfig().basicHurt, hurt + 5);
    driver.Play(0.2);
    EXPECT_TRUE(All<SwapObject>().at(0)->GetState());
    EXPECT_FALSE(All<SwapObject>().at(1)->GetState());
    driver.Play(0.2);
    EXPECT_TRUE(All<SwapObject>().at(1)->GetState());
}

TEST_F(WeaponTest, EveryThirdVolleyCallsLightningOnAnEnemyInView) {
    const Enemy &inView = Post({-5, 9}), &aside = Post({7, 0});
    inView.GetTransform().SetLocalScale(Vec3(2));
    const auto fire = [&](int volleys) {
        while (volleys-- > 0) Gun().Shooting({0, -1});
        driver.Play(0.1);
    };
    Raise(SingleType::TrtOnePerBCount, 3);
    // These volleys come before the lightning is taken and must cause no strike, then or later.
    fire(3);
    Raise(SingleType::TrtShootCount, 1);
    fire(2);
    EXPECT_EQ(Lost(inView), 0);
    fire(4);
    // Six volleys have been fired since the lightning was taken, so the third and the sixth
    // strike.
    EXPECT_EQ(Lost(inView), 2 * RowOf<TraneitDataConfig>(1).GetData(SingleType::TrtHurt).basic);
    // This enemy is the nearer one, 7 units away against about 10, and still is not chosen.
    EXPECT_EQ(Lost(aside), 0);
}

TEST_F(WeaponTest, APauseHoldsBackTheRestOfALightningVolley) {
    const Enemy& target = Post({-4, 8});
    target.GetTransform().SetLocalScale(Vec3(2));
    Raise(SingleType::TrtShootCount, 4);
    ASSERT_TRUE(driver.PlayUntil([&] { return Lost(target) > 0; }, 10));
    // The first strike alone gives the unit of damage; it is read before the other three have
    // landed.
    const int strike = Lost(target);
    GameManager::Instance().gameState.SetValue(GameState::Pausing);
    driver.Play(2);
    GameManager::Instance().gameState.SetValue(GameState::Playing);
    driver.Play(1);
    // Exactly four strikes means that the pause neither dropped the remaining ones nor let another
    // volley in.
    EXPECT_EQ(Lost(target), 4 * strike);
}

TEST_F(WeaponTest, TheYoyoReadsItsRowButTakesNoAbility) {
    BallYoyo& yoyo = STGMain::AddFunc<BallYoyo>(Mecha(), "BallYoyo");
    yoyo.Initialize(Mecha(), 1);
    EXPECT_EQ(yoyo.GetData(SingleType::BulletHurt).basic, 0);
    EXPECT_TRUE(yoyo.IsLimitFull(SingleType::BulletHurt));
    // Initialize accepts a row that does not exist; the error comes when its data is first read.
    yoyo.Initialize(Mecha(), 99);
    EXPECT_THROW(yoyo.GetData(SingleType::BulletHurt), DataError);
}

TEST_F(WeaponTest, AWaterDropBouncesAboutTheViewUntilItsTimeIsUp) {
    Raise(SingleType::WBFlySpeed, 10);
    ASSERT_TRUE(driver.PlayUntil([] { return CountOnStage<Bullet>() > 0; }, 10));
    const Bullet& drop = *All<Bullet>().at(0);
    // A diagonal course makes the drop cross the view both ways, so both parts of reach can grow.
    drop.GetTransform().SetRight({1, 1, 0});
    Vec2 reach(0);
    // The condition runs as the driver plays, so it also serves to record the farthest point on
    // each axis.
    const auto ended = [&] {
        reach = glm::max(reach, glm::abs(Where(drop)));
        return !drop.IsLiving();
    };
    // The drop's maxMoveDist is used as a number of seconds here, with a tenth to spare.
    EXPECT_TRUE(driver.PlayUntil(ended, drop.maxMoveDist + 0.1));
    EXPECT_NEAR(reach.x, Camera::Main()->HalfExtents().x, 0.5f);
    EXPECT_NEAR(reach.y, Camera::Main()->HalfExtents().y, 0.5f);
}

} // namespace

} // namespace kelp

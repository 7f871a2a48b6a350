/*
 * Plays short scenes on a live stage and checks their effect on the player's mecha: steering,
 * damage, death and revival, shield, healing and pickups. A test fixes the config values it
 * depends on, acts through Hit, Drop or the driver, lets game time pass, then compares the life
 * lost, the pickups left or the dialogs shown. Many Play lengths end just before or just after a
 * timer is due, so changing one changes what the test proves.
 */
#include "core/app/App.h"
#include "core/app/RemoteControlSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SmoothMotion.h"
#include "engine/render/SpriteView.h"
#include "fight/results/GameFailDialog.h"
#include "fight/results/GameReliveDialog.h"
#include "shooter/MechaTest.h"
#include "shooter/effects/GamePool.h"
#include "shooter/pickups/Pickable.h"
#include "shooter/scenery/Back.h"
#include "shooter/stage/GameManager.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {
namespace {

class PlayerTest : public MechaTest {
protected:
    static void Hit(int hurt) { Mecha().OnAttack({.basicHurt = hurt}); }
    template <class T>
    static bool IsOpen() {
        return DialogManager::Instance().IsActive<T>();
    }

    static Pickable& Drop(const std::string& name, Vec2 position, int count = 1) {
        Pickable& item = GamePool::Instance().Create(name)->Get<Pickable>();
        // Both fields are set here, so a test does not depend on what an earlier use of the pooled
        // item left in them.
        item.hasPicked = false;
        item.count = count;
        item.GetTransform().SetParent(&Stage().GetTransform());
        item.GetTransform().SetPosition(Vec3(position, 0));
        return item;
    }
};

TEST_F(PlayerTest, SteeringShowsAtOnceAndGlidesEvenlyBetweenSteps) {
    Set(Mecha().moveSpeedConfig, 250);
    driver.Play(1);
    driver.PrepareDrawing();
    Renderer::Get().SetDrawing(true);
    // Dividing by w gives a position from -1 to 1 across the screen, and the camera's half width
    // turns that into world units.
    const auto onScreen = [](Vec3 point) { // in units from the centre
        const Vec4 clip = Camera::Main()->DrawnView().worldToClip * Vec4(point, 1);
        return clip.x / clip.w * Camera::Main()->HalfExtents().x;
    };
    const Vec2 middle = Camera::Main()->ScreenSize() / 2.0f;
    driver.Press(middle);
    driver.MoveTo({middle.x * 1.9f, middle.y});
    driver.Step(3);
    float ground = onScreen(Vec3(0));
    EXPECT_LT(ground, -0.01f);
    for (int frame = 0; frame < 24; ++frame) {
        driver.Step();
        // The exchange stores this frame's position and returns the last one. The ground slides
        // left as the mecha goes right, so the difference is positive: 5 units a second is about
        // 0.083 a frame.
        const float before = std::exchange(ground, onScreen(Vec3(0)));
        EXPECT_NEAR(before - ground, 5.0f / 60, 0.002f) << frame;
        EXPECT_NEAR(onScreen(SmoothMotion::DrawnWorld(Mecha().GetTransform())[3]), 0.1f, 0.005f) << frame;
    }
}

TEST_F(PlayerTest, TheGroundHasNoEdge) {
    SceneObject& ground = BackRollCtrl::Instance().Object().FindInChildren<Back>()->Object();
    ground.Get<SpriteView>().sprite = Sprite("fight/grounds/kelp");
    driver.Step(); // the camera takes its distance in its first frame
    Mecha().GetTransform().SetPosition({900, -700, 0});
    driver.Play(3);
    EXPECT_LT(Distance(Where(ground.GetTransform()), Where(Mecha())), 10);
}

TEST_F(PlayerTest, ATouchHurtsAtOnceAndAtEachTickUntilTheEnemyDies) {
    // Waiting for the played second to turn over fixes where the damage ticks fall within the 2.5
    // seconds below.
    const int second = Stage().playedTime.Value();
    driver.PlayUntil([&] { return Stage().playedTime.Value() > second; }, 2);
    Enemy& enemy = Place(Walker, {1.2f, 0});
    Set(enemy.touchHurtConfig, 20);
    Set(Mecha().reductionHurtConfig, 25);
    driver.Play(2.5);
    // A touch of 20 reduced by 25 percent takes 15, and the contact plus two ticks make 45.
    EXPECT_EQ(Lost(Mecha()), 45);
    enemy.SetDeathState();
    driver.Play(2);
    EXPECT_EQ(Lost(Mecha()), 45);
}

TEST_F(PlayerTest, TheFirstDeathOffersAReliveAndTheSecondEndsTheStage) {
    Hit(500);
    // This blow lands on a mecha that is already dead. If it counted as another death, the fail
    // dialog would be open below.
    Hit(500);
    EXPECT_EQ(Mecha().liveConfig.Value(), 0);
    EXPECT_TRUE(IsOpen<GameReliveDialog>());
    EXPECT_FALSE(IsOpen<GameFailDialog>());

    GetDialog<GameReliveDialog>().DeactivateDirectly();
    Stage().ResurgenceGame();
    driver.Play(2.9);
    // At 2.9 seconds after the revival a deadly blow still takes nothing; at 3.1 seconds the same
    // blow ends the stage.
    Hit(500);
    EXPECT_EQ(Lost(Mecha()), 0);
    driver.Play(0.2);
    Hit(500);
    EXPECT_TRUE(IsOpen<GameFailDialog>());
    EXPECT_EQ(GameManager::Instance().relivedTimes, 2);
}

TEST_F(PlayerTest, WithRelivesSwitchedOffTheFirstDeathEndsTheStage) {
    GetSystem<RemoteControlSystem>().CanReliveForFighting.SetValue(false);
    Hit(500);
    EXPECT_TRUE(IsOpen<GameFailDialog>());
    EXPECT_EQ(GameManager::Instance().relivedTimes, 0);
}

TEST_F(PlayerTest, AShieldAbsorbsUntilItHasBlinkedOut) {
    Mecha().SetShieldEnable(true);
    Mecha().BlinkingShield(1);
    driver.Play(0.9);
    // The two blows differ in size so that the total tells which got through: 10 at 0.9 seconds is
    // absorbed, 1 at 1.1 seconds is not.
    Hit(10);
    driver.Play(0.2);
    Hit(1);
    EXPECT_EQ(Lost(Mecha()), 1);
    EXPECT_FALSE(Mecha().IsShieldBlinking());
}

TEST_F(PlayerTest, RegenerationCountsOnlyWhileHurt) {
    Set(Mecha().liveConfig, 300);
    Set(Mecha().liveRecoverConfig, 50);
    Set(Mecha().liveRecoverTimeConfig, 5);
    // These four seconds at full life must not count towards the wait of five, or healing would
    // come one second after the blow.
    driver.Play(4);
    Hit(20);
    driver.Play(4.9);
    EXPECT_EQ(Lost(Mecha()), 20);
    driver.Play(0.2);
    // The 15 points healed are a twentieth of the maximum of 300, which leaves 5 of the 20 lost.
    EXPECT_EQ(Lost(Mecha()), 5);
}

TEST_F(PlayerTest, PickupsFlyInFromTheRadiusOrForAMagnet) {
    // The high limit keeps the crystal's 4 points from completing a level, which would take them
    // out of the current value.
    Mecha().expConfig.upgradeLimit = 1000;
    Hit(50);
    Drop("ExpItem1", {0, 7}, 4);
    const Pickable& kit = Drop("LifeItem1", {5, 0}, 10);
    driver.Play(1);
    EXPECT_FALSE(kit.hasPicked);

    Raise(SingleType::MechaPickRange, 300);
    // Life returns when the kit arrives, not when it sets off: nothing after 0.45 seconds, 20
    // points after 0.6. The crystal, 7 units away, stays out of reach.
    driver.Play(0.45);
    EXPECT_EQ(Lost(Mecha()), 50);
    driver.Play(0.15);
    EXPECT_EQ(Lost(Mecha()), 30);
    EXPECT_EQ(Mecha().expConfig.current.Value(), 0);

    Drop("MagnetItem1", {1, 0});
    Drop("MagnetItem1", {2, 0});
    driver.Play(2);
    EXPECT_EQ(Mecha().expConfig.current.Value(), 4);
    EXPECT_EQ(CountOnStage<Pickable>(), 0);
}

TEST_F(PlayerTest, CrystalsLastOneMinuteAndRareDropsThree) {
    const Pickable &crystal = Drop("ExpItem1", {0, 7}), &magnet = Drop("MagnetItem1", {0, 7});
    GameManager::Instance().gameState.SetValue(GameState::Pausing); // so that the level does not end first
    driver.Play(59);
    EXPECT_TRUE(crystal.IsActive());
    // This brings the total to 179 seconds, one short of three minutes, and the next two seconds
    // pass that mark.
    driver.Play(120);
    EXPECT_FALSE(crystal.IsActive());
    EXPECT_TRUE(magnet.IsActive());
    driver.Play(2);
    EXPECT_FALSE(magnet.IsActive());
}

} // namespace

} // namespace kelp

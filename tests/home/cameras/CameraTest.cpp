#include "engine/render/Camera.h"
#include "home/cameras/CameraAnimManager.h"
#include "home/cameras/OrbitCamera.h"
#include "home/joystick/JoystickSystem.h"
#include "pilots/RoverPilot.h"
#include "support/HomeSceneTest.h"

namespace kelp {
namespace {

using OrbitCameraTest = EngineTest;

TEST_F(OrbitCameraTest, TheLagIsCutToItsRadiusAndThenClosesByItsShareEachSecond) {
    for (const auto& [radius, atOnce, later] : {std::tuple(4, 4.0f, 2.0f), {0, 0.0f, 0.0f}}) {
        Transform& focus = Spawn("{}").GetTransform();
        SceneObject& camera = Spawn(Format(R"({{"OrbitCamera": {{"focusRadius": {0}}}}})", radius));
        camera.Get<OrbitCamera>().SetFocusTarget(focus);
        focus.SetPosition({10, 0, 0});
        Frames();
        EXPECT_NEAR(10 - camera.GetTransform().Position().x, atOnce, 0.01f);
        Play(1);
        EXPECT_NEAR(10 - camera.GetTransform().Position().x, later, 0.01f);
        EXPECT_EQ(camera.GetTransform().Position().z, -5);
    }
}

class CameraShotTest : public HomeSceneTest {
protected:
    /// Starts the game, and drives north with the finger far outside the ring.
    void SetUp() override {
        Start();
        ASSERT_TRUE(driver.PlayUntil(RoverPilot::CanSteer, 5));
        const Vec2 thumb = Target::Point({0.5f, 0.2f}).Position();
        driver.Press(thumb);
        driver.MoveTo(thumb + Vec2(0, 400));
    }

    static Vec3 CameraPlace() { return OrbitCamera::Instance().GetTransform().Position(); }
    static JoystickSystem& Stick() { return GetSystem<JoystickSystem>(); }
};

TEST_F(CameraShotTest, TheCameraTrailsTheSteppedVehicleEvenly) {
    EXPECT_LT(Distance(Stick().Model.direction, Vec2(0, 1)), 1e-3f);
    driver.Play(2);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = CameraPlace().z;
        driver.Step();
        EXPECT_NEAR(CameraPlace().z - before, 5 * Driver::FrameSeconds, 0.002f);
    }
}

TEST_F(CameraShotTest, ATallerScreenShowsAsMuchAcrossAndAWiderOneAsMuchAhead) {
    const auto seenAt = [this](Vec2Int screen) {
        Device::Current().screenSize = screen;
        driver.Step(2);
        return Camera::Main()->HalfExtents(1);
    };
    const Vec2 usual = seenAt({540, 960});
    EXPECT_NEAR(seenAt({540, 1200}).x, usual.x, 1e-4f);
    EXPECT_NEAR(seenAt({720, 960}).y, usual.y, 1e-4f);
}

TEST_F(CameraShotTest, AVisitFollowsItsTargetAndLocksTheStickUntilItIsBack) {
    Transform& target = SceneObject::Create("Target").GetTransform();
    target.SetPosition({8, 0, 9});
    bool isBack = false;
    CameraAnimManager::Instance().FollowTargetAndBackActor(target, 1, 3, [&] { isBack = true; });
    const Vec2 parked = RoverPilot::Place();
    driver.Release();
    driver.Drag(Target::Point({0.5f, 0.3f}), Target::Point({0.8f, 0.3f}), 2);
    EXPECT_EQ(RoverPilot::Place(), parked);
    EXPECT_TRUE(Target::Path("Joystick/Ring").Objects().empty());

    target.SetPosition({6, 0, 9});
    driver.Step();
    EXPECT_NEAR(CameraPlace().x, 6, 1e-3f);
    driver.Play(3.8);
    EXPECT_FALSE(isBack);
    driver.Play(0.3);
    EXPECT_TRUE(isBack);
    EXPECT_NEAR(CameraPlace().x, parked.x, 1e-3f);
    EXPECT_TRUE(RoverPilot(driver).TryDriveTo({0, 0}));
}

TEST_F(CameraShotTest, LeavingTheSceneLetsGoOfTheStickAndOfItsLock) {
    Scene::Current().Load("Game");
    driver.Step();
    EXPECT_EQ(Stick().Model.direction, Vec2(0));
    EXPECT_FALSE(Stick().IsHeld());

    OrbitCamera::Instance().TurnToTargetAndBack(Place("CommandHub").GetTransform());
    Scene::Current().Load("Game");
    driver.Step();
    EXPECT_FALSE(Stick().IsPaused());
}

} // namespace
} // namespace kelp

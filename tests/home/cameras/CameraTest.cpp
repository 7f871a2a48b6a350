/*
 * Checks how the home camera trails the rover, visits other places and frames them. The first test
 * spawns a bare OrbitCamera; the others play the whole game through a driver that presses, moves
 * and lifts a finger. Visits are asked of OrbitCamera or CameraAnimManager, and they hold the
 * stick of JoystickSystem until the view is back. The framing tests write the save first, since
 * Start builds the game from it, then let time pass and compare projected points and card boxes
 * with the display's boxes.
 */
#include "core/save/PersistenceData.h"
#include "engine/canvas/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/scene/UiRect.h"
#include "home/actor/BuildActorSystem.h"
#include "home/buildings/BuildingBase.h"
#include "home/buildings/BuildingManager.h"
#include "home/cameras/CameraAnimManager.h"
#include "home/cameras/OrbitCamera.h"
#include "home/joystick/JoystickSystem.h"
#include "home/zones/BuildingDeliveryArea.h"
#include "pilots/RoverPilot.h"
#include "support/HomeSceneTest.h"

namespace kelp {
namespace {

using OrbitCameraTest = EngineTest;

// The target jumps 10 units along x. Radius 4 leaves a gap of 4 at once, with the camera at x 6,
// and one second halves it to 2; radius 0 allows no gap at either moment. As nothing moves along
// z, that stays at -5.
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
        // The press has to wait for a rover that can be steered. A fatal failure here makes
        // GoogleTest skip the test body, so no test goes on without one.
        ASSERT_TRUE(driver.PlayUntil(RoverPilot::CanSteer, 5));
        const Vec2 thumb = Target::Point({0.5f, 0.2f}).Position();
        driver.Press(thumb);
        driver.MoveTo(thumb + Vec2(0, 400));
    }

    static Vec3 CameraPlace() { return OrbitCamera::Instance().GetTransform().Position(); }
    static JoystickSystem& Stick() { return GetSystem<JoystickSystem>(); }
};

// At 5 units a second, each frame must carry the camera 5 * FrameSeconds ahead. Frames are
// measured singly because an average would hide a camera that rests in one and catches up in the
// next; the two seconds before keep the start out.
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
    // The usual screen is 0.5625 as wide as it is high. At 540x1200 that falls to 0.45, where a
    // fixed vertical angle would show 0.8 of the usual width; at 720x960 it rises to 0.75, where a
    // fixed horizontal angle would show 0.75 of the usual height.
    const Vec2 usual = seenAt({540, 960});
    EXPECT_NEAR(seenAt({540, 1200}).x, usual.x, 1e-4f);
    EXPECT_NEAR(seenAt({720, 960}).y, usual.y, 1e-4f);
}

TEST_F(CameraShotTest, AVisitFollowsItsTargetAndLocksTheStickUntilItIsBack) {
    Transform& target = SceneObject::Create("Target").GetTransform();
    target.SetPosition({8, 0, 9});
    bool isBack = false;
    CameraAnimManager::Instance().FollowTargetAndBackActor(target, 1, 3, [&] { isBack = true; });
    // No frame has run since the visit was asked for, so the rover must stay here. Lifting the
    // finger and dragging anew shows that a fresh press cannot move it either.
    const Vec2 parked = RoverPilot::Place();
    driver.Release();
    driver.Drag(Target::Point({0.5f, 0.3f}), Target::Point({0.8f, 0.3f}), 2);
    EXPECT_EQ(RoverPilot::Place(), parked);
    EXPECT_TRUE(Target::Path("Joystick/Ring").Objects().empty());

    // The target moves from x 8 to 6 while the camera is with it. A single frame must bring the
    // camera along, so a visit follows without lag.
    target.SetPosition({6, 0, 9});
    driver.Step();
    EXPECT_NEAR(CameraPlace().x, 6, 1e-3f);
    // False here and true 0.3 s later pin the callback to that short span. The drive at the end
    // proves that the stick works again.
    driver.Play(3.8);
    EXPECT_FALSE(isBack);
    driver.Play(0.3);
    EXPECT_TRUE(isBack);
    EXPECT_NEAR(CameraPlace().x, parked.x, 1e-3f);
    EXPECT_TRUE(RoverPilot(driver).TryDriveTo({0, 0}));
}

// The finger from SetUp is still down at the first load, so the direction and the hold must be
// cleared. At the second, a shot has just begun and its end, which would give the stick back, does
// not come before the scene goes.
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

// Compares, in screen pixels, what the home display covers with where the camera puts pads, cards
// and the rover. Boxes are read anew on each call, so they follow the current screen size.
class FramingTest : public HomeSceneTest {
protected:
    static Rect BoxOf(Transform& transform) { return ScreenRectOf(*transform.AsRect()); }
    // Takes the first match. A path without one makes at(0) throw, so a missing part of the
    // display ends the test instead of counting as free room.
    static Rect BoxOf(const std::string& path) { return BoxOf(Target::Path(path).Objects().at(0)->GetTransform()); }

    /// The part of the screen, in pixels, that the home display leaves free: under the counters, between the side
    /// menus and above the goal line.
    static Rect RoomLeftByTheDisplay() {
        // Screen y grows upward, so a box's y is its lower edge and the lowest counter sets the
        // top: edges at 900 and 870 on a 960 high screen give 870.
        float top = Device::Current().screenSize.y;
        for (const char* path : {"PlayerLevel", "CoinBar", "DiamondBar", "Settings", "Hud/Bag", "Hud/Supplies"})
            top = std::min(top, BoxOf(path).y);
        return Rect::FromCorners({BoxOf("LeftMenu").Max().x, BoxOf("TaskLine").Max().y}, {BoxOf("RightMenu").x, top});
    }

    // Both rectangles are upright, so two opposite corners inside mean that the whole box is
    // inside.
    static bool Contains(const Rect& room, const Rect& box) {
        return room.Contains(box.Min()) && room.Contains(box.Max());
    }

    /// Below the counters, above the goal line, and under none of the side menus' buttons that are shown.
    static bool IsClearOfTheDisplay(const Rect& box) {
        // The band has the full width of the screen, because here a side menu is in the way just
        // where one of its buttons lies.
        const Rect band = Rect::FromCorners({0, BoxOf("TaskLine").Max().y},
                                            {Vec2(Device::Current().screenSize).x, RoomLeftByTheDisplay().Max().y});
        if (!Contains(band, box)) return false;
        for (const char* button :
             {"TaskButton", "CheckInButton", "PayRewardButton", "NoAdsButton", "ShopButton", "MechaButton"})
            for (SceneObject* shown : Target::Path(button).Objects())
                if (!box.Intersection(BoxOf(shown->GetTransform())).IsEmpty()) return false;
        return true;
    }
    static bool IsClearOfTheDisplay(Vec3 mapPoint) {
        const Vec2 seen = Camera::Main()->WorldToScreen(mapPoint);
        return IsClearOfTheDisplay(Rect{seen.x, seen.y, 0, 0});
    }

    /// A shot of the guide, a task or research, at a pad or card that is shown.
    void ExpectPointedAtInTheRoom(BuildingBase& building, BeFocusedType reason, const Rect& room) {
        // A building may lack a point for this reason, or have it hidden; callers can therefore
        // try each reason in turn.
        const Transform* point = building.GetBeFocusedPoint(reason);
        if (!point || !point->Object().IsActiveInScene()) return;
        SCOPED_TRACE(Format("{0} {1}", building.GetBuildingType(), reason));
        OrbitCamera::Instance().TurnToTargetAndBack(*point);
        // The view is measured 1.05 s into the shot. The 2.1 s at the end leave time for the way
        // back, so that the caller's next shot does not start in the middle of this one.
        driver.Play(1.05);
        EXPECT_TRUE(room.Contains(Camera::Main()->WorldToScreen(point->Position())));
        Transform* card = building.GetBeFocusedData(reason)->beFocusedShowAnimTran.Get();
        if (card && card->Object().IsActiveInScene()) {
            EXPECT_TRUE(Contains(room, BoxOf(*card)));
        }
        driver.Play(2.1);
    }

    /// The shot that follows a building while it is raised.
    void ExpectRaisedInTheRoom(BuildingBase& building, const Rect& room) {
        SCOPED_TRACE(Format("{0} raised", building.GetBuildingType()));
        CameraAnimManager::Instance().FollowTargetAndBackActor(building.GetTransform(), 1, 1);
        driver.Play(1.5);
        EXPECT_TRUE(room.Contains(Camera::Main()->WorldToScreen(building.GetTransform().Position())));
        driver.Play(2.6);
    }

    /// Every shot at every building, on each of the three shapes of screen.
    void ExpectEveryShotFramedInTheRoom() {
        for (const Vec2Int& screen : {Vec2Int(540, 960), Vec2Int(450, 1000), Vec2Int(720, 960)}) {
            SCOPED_TRACE(Format("on {0}x{1}", screen.x, screen.y));
            Device::Current().screenSize = screen;
            // The display must be laid out for the new size before its room is measured; that room
            // then serves for all the buildings.
            driver.Step(2);
            const Rect room = RoomLeftByTheDisplay();
            for (const BuildingType kind : EnumValues<BuildingType>()) {
                BuildingBase* building = BuildingManager::Instance().FindBuildingItem(kind, 0);
                if (!building) continue;
                for (const BeFocusedType reason : EnumValues<BeFocusedType>())
                    ExpectPointedAtInTheRoom(*building, reason, room);
                ExpectRaisedInTheRoom(*building, room);
            }
        }
    }
};

TEST_F(FramingTest, AShotFramesItsPadAndCardInTheRoomThatTheDisplayLeaves) {
    using enum BuildingType;
    const std::vector<std::vector<BuildingType>> states = {
        {MuBao, KeJing},           // the lab's pad is next
        {MuBao, KeJing, KeYanSuo}, // its research card
        EnumValues<BuildingType>(),
    };
    for (const std::vector<BuildingType>& built : states) {
        // Each list contains the one before it, so a record left by an earlier round is one that
        // this round sets too.
        for (const BuildingType kind : built)
            if (kind >= MuBao) Preset(kind, 1).levelMax = 5;
        Start();
        ExpectEveryShotFramedInTheRoom();
        driver.Quit();
    }
}

// The guide has pointed at the lab's pad, and then at its research card; the rover stands where the guide sends it for
// crystal, at the well's output, from where that pad lies at the left edge of the view.
TEST_F(FramingTest, TheViewBehindTheRoverKeepsTheGuidesLastPadAndCardClearOfTheDisplay) {
    using enum BuildingType;
    // A row gives the buildings that stand, the last step shown and the focus it used. GuideID is
    // saved one higher, so 4 becomes 5. In the first row the lab is not built yet, hence its
    // Create pad.
    const std::vector<std::tuple<std::vector<BuildingType>, int, BeFocusedType>> cases = {
        {{MuBao, KeJing}, 4, BeFocusedType::Create},
        {{MuBao, KeJing, KeYanSuo}, 5, BeFocusedType::LevelUp},
    };
    for (const auto& [built, shownStep, reason] : cases) {
        SCOPED_TRACE(Format("after step {0}", shownStep));
        for (const BuildingType kind : built) Preset(kind, 1).levelMax = 5;
        PersistenceData<int>("BuildGuideSystem_GuideID").SetValue(shownStep + 1);
        Start();
        ASSERT_TRUE(driver.PlayUntil(RoverPilot::CanSteer, 5));
        RoverPilot(driver).DriveTo({3.2f, -0.6f});
        const BuildingBase& lab = *BuildingManager::Instance().FindBuildingItem(KeYanSuo, 0);
        for (const Vec2Int& screen : {Vec2Int(540, 960), Vec2Int(450, 1000), Vec2Int(720, 960)}) {
            SCOPED_TRACE(Format("on {0}x{1}", screen.x, screen.y));
            Device::Current().screenSize = screen;
            driver.Play(3);
            // The card may reach between the buttons of a side menu, while the rover has to be in
            // the narrower room between the menus.
            EXPECT_TRUE(IsClearOfTheDisplay(lab.GetBeFocusedPoint(reason)->Position()));
            EXPECT_TRUE(IsClearOfTheDisplay(BoxOf(*lab.GetBeFocusedData(reason)->beFocusedShowAnimTran)));
            EXPECT_TRUE(RoomLeftByTheDisplay().Contains(
                Camera::Main()->WorldToScreen(GetSystem<BuildActorSystem>().GetActorPos())));
        }
        driver.Quit();
    }
}

// The guide has pointed at the lab's research; once it is paid, the camera shows the first solar panel's pad, while the
// lab's card turns to what the next step waits for.
TEST_F(FramingTest, TheShotAtTheFirstPanelKeepsTheLabsCardClearOfTheDisplayToo) {
    using enum BuildingType;
    // Each size gets a game of its own, because the payment that sets off the shot also uses up
    // the research; the save is written again each time.
    for (const Vec2Int& screen : {Vec2Int(540, 960), Vec2Int(450, 1000), Vec2Int(720, 960)}) {
        SCOPED_TRACE(Format("on {0}x{1}", screen.x, screen.y));
        for (const BuildingType kind : {MuBao, KeJing, KeYanSuo}) Preset(kind, 1).levelMax = 5;
        PersistenceData<int>("BuildGuideSystem_GuideID").SetValue(6);
        PersistenceData<int>("ADSystem_showAutoInsertADCount").SetValue(1); // which shows No Ads
        Device::Current().screenSize = screen;
        Start();
        ASSERT_TRUE(driver.PlayUntil(RoverPilot::CanSteer, 5));
        Pay(Place("ResearchLab/ResearchZone").Get<BuildingDeliveryArea>());
        driver.Play(1.05);
        EXPECT_TRUE(IsClearOfTheDisplay(Place("SolarPanel0/BuildZone").GetTransform().Position()));
        EXPECT_TRUE(IsClearOfTheDisplay(BoxOf("SolarPanel0/BuildZone/Card")));
        EXPECT_TRUE(IsClearOfTheDisplay(BoxOf("ResearchLab/ResearchLock/Card")));
        driver.Quit();
    }
}

// The guide's last step pointed at the lab's research. Once it is done the goal line asks for the first solar panel,
// and the view behind the rover, still at the lab, keeps that panel's pad in sight in place of the lab's card.
TEST_F(FramingTest, TheViewBehindTheRoverKeepsThePadOfTheGoalLinesGoalClearOfTheDisplay) {
    using enum BuildingType;
    for (const BuildingType kind : {MuBao, KeJing, KeYanSuo}) Preset(kind, 1).levelMax = 5;
    PersistenceData<int>("BuildGuideSystem_GuideID").SetValue(6);
    // With these tasks claimed and the research paid, the goal line comes to the solar panel,
    // which the assertion on its label confirms before anything is measured.
    PersistenceData<std::string>("NewPlayerTaskSystem_ClaimTaskIDStr").SetValue(R"({"target": [1, 2, 3, 4, 5]})");
    Start();
    ASSERT_TRUE(driver.PlayUntil(RoverPilot::CanSteer, 5));
    RoverPilot(driver).DriveTo(Target::Path("ResearchLab/ResearchZone"));
    Pay(Place("ResearchLab/ResearchZone").Get<BuildingDeliveryArea>());
    // Half a second lets the shot after the payment take the stick. Without it CanSteer could
    // still be true from before, and the wait below would end at once.
    driver.Play(0.5);
    ASSERT_TRUE(driver.PlayUntil(RoverPilot::CanSteer, 5));
    ASSERT_FALSE(Target::Label("Build a Solar Panel").Objects().empty());
    for (const Vec2Int& screen : {Vec2Int(540, 960), Vec2Int(450, 1000), Vec2Int(720, 960)}) {
        SCOPED_TRACE(Format("on {0}x{1}", screen.x, screen.y));
        Device::Current().screenSize = screen;
        driver.Play(3);
        EXPECT_TRUE(IsClearOfTheDisplay(Place("SolarPanel0/BuildZone").GetTransform().Position()));
        EXPECT_TRUE(IsClearOfTheDisplay(BoxOf("SolarPanel0/BuildZone/Card")));
        EXPECT_TRUE(RoomLeftByTheDisplay().Contains(
            Camera::Main()->WorldToScreen(GetSystem<BuildActorSystem>().GetActorPos())));
    }
}

} // namespace
} // namespace kelp

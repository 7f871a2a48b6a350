/*
 * Checks that a camera turns world places into screen places and back, in agreement with the
 * matrix it draws with, and that the main camera is found by its mark. Unless a test sets another
 * size, the expected numbers rest on a screen of 540 by 960 pixels, with y upwards.
 */
#include "engine/render/Camera.h"

#include "engine/device/Device.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using CameraTest = EngineTest;

MATCHER_P(IsAt, place, "") {
    *result_listener << arg.x << " " << arg.y << " " << arg.z;
    return Distance(arg, place) < 0.02f;
}

TEST_F(CameraTest, ProjectsBothWaysAsItDraws) {
    // First row: 960 pixels show 16 units, 60 pixels each, and the place is (1, 8) from the
    // camera: 270 + 60 and 480 + 480. Second row: at depth 4 half the height is 4 units, 120
    // pixels each. The third looks straight down, so world z becomes height on the screen. Screen
    // z is the depth along the view.
    const struct {
        const char* object;
        Vec3 world, screen;
    } cases[] = {
        {R"({"position": [1, 2, -10], "Camera": {"orthographic": true, "orthographicSize": 8}})",
         {2, 10, 0},
         {330, 960, 10}},
        {R"({"Camera": {"fieldOfView": 90}})", {1, -2, 4}, {390, 240, 4}},
        {R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "Camera": {"fieldOfView": 90}})",
         {-1, 0, 5},
         {222, 720, 10}},
    };
    for (const auto& [object, world, screen] : cases) {
        SCOPED_TRACE(object);
        const Camera& camera = Spawn(object).Get<Camera>();
        EXPECT_THAT(camera.WorldToScreen(world), IsAt(screen));
        EXPECT_THAT(camera.ScreenToWorld(screen), IsAt(world));

        // Takes the drawing matrix by hand from clip space to 0..1 and on to pixels. The expected
        // z is filled in, so only x and y are compared.
        const Vec4 clip = camera.DrawnView().worldToClip * Vec4(world, 1);
        EXPECT_THAT(Vec3((Vec2(clip) / clip.w + 1.0f) / 2.0f * camera.ScreenSize(), screen.z), IsAt(screen));
    }
}

TEST_F(CameraTest, AWiderWindowShowsMoreAtTheSides) {
    const Camera& camera = Spawn(R"({"Camera": {"orthographic": true, "orthographicSize": 4}})").Get<Camera>();
    Device::Current().screenSize = {600, 800};
    // The height stays 4 units each way, so half the width is 4 * 600 / 800 = 3.
    EXPECT_THAT(camera.ViewportToWorld({1, 1, 0}), IsAt(Vec3(3, 4, 0)));
}

TEST_F(CameraTest, TheMainCameraIsAnEnabledOneSoMarked) {
    SceneObject& marked = Spawn(R"({"Camera": {"main": true}})");
    Spawn(R"({"Camera": {}})");
    EXPECT_EQ(Camera::Main().Get(), marked.Find<Camera>());
    marked.SetActive(false);
    // The unmarked camera is still active, yet must not step in.
    EXPECT_FALSE(Camera::Main());
}

} // namespace
} // namespace kelp

/*
 * Checks that layout, cameras and touch agree on where things are. Positions go from canvas to
 * screen and back, and a touched point is resolved to the name of the object that takes it. Points
 * are measured from the middle of the screen, where one pixel equals one canvas unit under the
 * fixture's screen size. Hits are tried on both sides of an edge, so a small shift in layout fails
 * the test.
 */
#include "engine/canvas/Canvas.h"

#include "TouchTest.h"
#include "engine/canvas/CanvasPart.h"
#include "engine/render/Camera.h"

namespace kelp {
namespace {

using CanvasTest = TouchTest;

TEST_F(CanvasTest, CoversAnyScreenWithoutCroppingAsSoonAsItIsActive) {
    SceneObject& canvas = Spawn(R"({"Canvas": {}, "CanvasScaler": {"match": 1}, "active": false})");
    // The smaller of width / 1080 and height / 1920 sets the scale, so neither side falls below
    // the design size. For 720 by 960 that is 0.5, which gives 1440 by 1920.
    const std::pair<Vec2Int, Vec2> cases[] = {{{540, 960}, {1080, 1920}},
                                              {{540, 1200}, {1080, 2400}},
                                              {{720, 960}, {1440, 1920}},
                                              {{1920, 960}, {3840, 1920}}};
    for (const auto& [screen, size] : cases) {
        Device::Current().screenSize = screen;
        // No frame is played between this and the checks, so activation itself must lay out the
        // canvas for the new screen.
        canvas.SetActive(true);
        EXPECT_EQ(canvas.GetRect().Size(), size);
        EXPECT_EQ(ScreenRectOf(canvas.GetRect()), Rect::FromCorners(Vec2(0), screen));
        canvas.SetActive(false);
    }
}

TEST_F(CanvasTest, ControlsStayPutOnScreenThroughAnyCamera) {
    LoadObjects(R"([{"name": "Eye", "position": [40, 30, -20], "rotation": [50, 20, 0], "Camera": {}},
        {"name": "Ui", "Canvas": {}, "children": [{"name": "Icon", "rect": {"pos": [300, -500]}, "Image": {}}]}])");
    Camera& camera = At("Eye").Get<Camera>();
    const UiRect& icon = At("Ui/Icon").GetRect();
    At("Ui").Get<Canvas>().SetCamera(camera);
    // The camera changes its projection and place inside the loop, so the first check of the
    // second round sees it after the move.
    for (const bool orthographic : {false, true}) {
        EXPECT_LT(Distance(Vec2(camera.WorldToScreen(icon.Position())), Middle + Vec2(300, -500)), 0.1f);
        camera.orthographic = orthographic;
        camera.GetTransform().SetPosition({-5, 8, orthographic});
        // The canvas needs a frame to follow the camera before points are converted or touched.
        Frames();
        EXPECT_LT(Distance(ScreenToLocal(icon, Middle + Vec2(320, -510)), Vec2(20, -10)), 0.1f);
        // The icon is 100 wide around 300, so its edge is at 350.
        EXPECT_EQ(NameAt({345, -455}), "Icon");
        EXPECT_EQ(NameAt({355, -455}), "");
    }
}

TEST_F(CanvasTest, AWorldCanvasIsTouchedThroughTheMainCameraUnlessItIsBehindIt) {
    LoadObjects(R"([{"name": "Eye", "Camera": {"main": true}}, {"name": "Sign", "position": [0, 0, 10], "scale": 0.01,
                     "rotation": [30, 0, 0], "rect": {}, "Canvas": {"mode": "World"}, "Image": {}}])");
    At("Sign").GetTransform().SetPosition({0, 0, 10});
    EXPECT_EQ(NameAt({70, 0}), "Sign");
    EXPECT_EQ(NameAt({100, 0}), "");
    // Behind the camera the sign could still project onto the middle of the screen, so its depth
    // has to be checked as well.
    At("Sign").GetTransform().SetPosition({0, 0, -10});
    EXPECT_EQ(NameAt({0, 0}), "");
}

TEST_F(CanvasTest, TheTopMostThingThatBlocksIsHit) {
    LoadObjects(R"([
        {"name": "Popup", "Canvas": {"sortingOrder": 5}, "CanvasGroup": {}, "children": [
            {"name": "Panel", "rect": {"size": 400}, "Image": {}, "RectMask": {}, "children": [
                {"name": "Wide", "rect": {"size": [900, 100]}, "Image": {}},
                {"name": "Label", "Text": {"text": "over everything"}},
                {"name": "Glow", "Image": {"blocksTaps": false}},
                {"name": "Shrunk", "scale": 0, "Image": {}}]}]},
        {"name": "Hud", "Canvas": {}, "Image": {}, "children": [
            {"name": "Raised", "rect": {"pos": [0, 150]}, "Canvas": {"sortingOrder": 9}, "Image": {}},
            {"name": "Small", "rect": {"pos": [0, -600], "size": 20}, "Button": {"touchPadding": 40}}]}])");
    // At the middle, "Label", "Glow" and "Shrunk" are drawn later but do not block. At 300 "Wide"
    // is cut off by the mask, which ends at 200. "Raised" has order 9 and beats the popup's 5.
    // "Small" reaches 10 plus 40 of padding, so 45 hits and 55 misses.
    const std::pair<Vec2, std::string> cases[] = {{{0, 0}, "Wide"},     {{0, -150}, "Panel"},  {{300, 0}, "Hud"},
                                                  {{0, 150}, "Raised"}, {{45, -600}, "Small"}, {{55, -600}, "Hud"}};
    for (const auto& [point, name] : cases) EXPECT_EQ(NameAt(point), name);
    // Set on the group, this lets touches through everything in the popup.
    At("Popup").Get<CanvasGroup>().blocksTaps = false;
    EXPECT_EQ(NameAt({0, 0}), "Hud");
}

} // namespace
} // namespace kelp

/*
 * Checks the components that adapt a layout to the screen or to its content. A test describes the
 * device or the sprite, spawns the component from JSON and compares the resulting match value,
 * offsets, size, scale or child positions with figures worked out by hand. Device::Current() is
 * shared state that components read, so it is set before the spawn.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/device/Device.h"
#include "support/EngineTest.h"
#include "ui/fitting/ContentFit.h"
#include "ui/fitting/RadialLayout.h"
#include "ui/fitting/ScreenSizeFitter.h"

namespace kelp {
namespace {

using FittingTest = EngineTest;

TEST_F(FittingTest, TabletsAndTurnedDevicesMatchTheHeight) {
    const struct {
        const char* model;
        Vec2Int screen;
        float dotsPerInch;
        IOSDeviceType type;
        float match;
    } cases[] = {{"iPad8,1", {1080, 1920}, 420, IOSDeviceType::IPad, 1},
                 {"Slate", {1600, 2560}, 320, IOSDeviceType::IPhone6, 1},
                 {"iPhone10,3", {1080, 1920}, 420, IOSDeviceType::IPhoneX, 0}};
    for (const auto& device : cases) {
        Restart();
        Device::Current() = {.screenSize = device.screen, .dotsPerInch = device.dotsPerInch, .model = device.model};
        // The match starts at 0.5, which no case expects, so a component that does nothing fails
        // each of them.
        Spawn(R"({"name": "Ui", "CanvasScaler": {"match": 0.5}, "ScreenFitPad": {},
                  "ScreenOrientationChangeFitCanvas": {}})");
        EXPECT_EQ(ScreenSizeFitter::DeviceType(), device.type);
        EXPECT_EQ(At("Ui").Get<CanvasScaler>().match, device.match) << device.model;
    }
    // The last device ended with match 0, so a 1 after the turn to landscape can only come from a
    // reaction to the new size. It gets 1.1 seconds to happen.
    Device::Current().screenSize = {1920, 1080};
    Play(1.1);
    EXPECT_EQ(At("Ui").Get<CanvasScaler>().match, 1);
}

TEST_F(FittingTest, PanelsKeepClearOfANotch) {
    Device::Current() = {.topInset = 80, .bottomInset = 30};
    // With both directions stretched, offsets count from the parent's edges and y points up, so a
    // negative upper offset moves inwards. In the first case the own margins add to the insets: 30
    // + 2 = 32 below, -(80 + 5) = -85 above. In the third, the height of 10 grows by the bottom
    // inset to 40.
    const std::pair<std::string, Vec2> cases[] = {
        // the component, and the offsets of the lower and the upper edge
        {R"("SafeAreaFitSize": {"_originTop": 5, "_originBottom": 2})", {32, -85}},
        {R"("TopSideMinusSafeAreaSize": {})", {0, -80}},
        {R"("SafeAreaFitStretch": {"_originHeight": 10})", {0, 40}},
        {R"("SafeAreaFitStretch": {"IsBottom": false})", {-80, 0}},
        {R"("SafeAreaFitStretchAll": {})", {0, -30}},
    };
    for (const auto& [component, expected] : cases) {
        const UiRect& rect = Spawn(R"({"rect": {"stretch": "Both"}, )" + component + "}").GetRect();
        EXPECT_EQ(Vec2(rect.OffsetMin().y, rect.OffsetMax().y), expected) << component;
    }
}

TEST_F(FittingTest, AnAdapterTakesTheFirstMatchingEntry) {
    // The last two ranges overlap from 1.7 to 1.8. A screen ratio in there fits both, and the
    // earlier entry's scale of 3 must win over 4.
    const SceneObject& object = Spawn(R"({"ObjectAdapter": {"allConfigs": [{"minRatio": 1, "maxRatio": 1.5, "scale": 2},
        {"minRatio": 1.5, "maxRatio": 1.8, "scale": 3}, {"minRatio": 1.7, "maxRatio": 2.5, "scale": 4}]}})");
    EXPECT_EQ(object.GetTransform().LocalScale(), Vec3(3));
}

TEST_F(FittingTest, ImagesKeepTheirProportionsAndAreNeverEnlarged) {
    WriteContent("sprites/tall.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="100"/>)");
    auto& image = Spawn(R"({"rect": {"size": [200, 100]}, "Image": {"sprite": "tall"}})").Get<Image>();
    ImageExtension::SetNativeProportion(image, true);
    // The width of 200 stays and the height follows the sprite's 50 to 100: 200 * 100 / 50 = 400.
    EXPECT_EQ(image.GetRect().Size(), Vec2(200, 400));

    const auto& frame = Spawn(R"({"rect": {}, "ImageFillMePerfect": {}})").Get<ImageFillMePerfect>();
    // The scale comes from the sprite's own height of 100, not from the 400 set above: 40 / 100 =
    // 0.4. A frame of 300 would give 3, which is capped at 1.
    for (const auto& [side, scale] : {std::pair(40.0f, 0.4f), {300, 1}}) {
        frame.GetRect().SetSize(Vec2(side));
        frame.Filling(image);
        EXPECT_EQ(image.GetRect().LocalScale(), Vec3(scale, scale, 1));
    }
}

TEST_F(FittingTest, ARadialLayoutSpreadsItsChildrenTheSameWayEachTime) {
    auto& layout = Spawn(R"({"rect": {}, "RadialLayout": {"fDistance": 100, "MaxAngle": 180},
                             "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})")
                       .Get<RadialLayout>();
    // Three children over 180 degrees leave two gaps of 90, so they stand at 0, 90 and 180
    // degrees, 100 from the centre.
    const Vec3 places[] = {{100, 0, 0}, {0, 100, 0}, {-100, 0, 0}};
    for (int i = 0; i < 3; ++i) EXPECT_LT(Distance(layout.GetRect().Child(i).LocalPosition(), places[i]), 0.01f);

    layout.selfRotate = true;
    layout.CalculateRadial();
    // The second call must set the rotation anew; adding to the first would give 180 instead of
    // 90.
    layout.CalculateRadial();
    EXPECT_NEAR(layout.GetRect().Child(0).LocalEuler().z, 90, 0.01f);
}

} // namespace
} // namespace kelp

#include "diagnostics/logconsole/LogConsole.h"
#include "diagnostics/panel/DebugConsole.h"
#include "diagnostics/panel/DebugInfoDrawer.h"
#include "engine/debug/DebugWindows.h"
#include "support/DrawingTest.h"

namespace kelp {
namespace {

using DebugViewsTest = DrawingTest;

TEST_F(DebugViewsTest, RowsOfValuesStackAndLinesShowOverTheCover) {
    Spawn(R"({"Camera": {"main": true, "clearColor": "#000000"}})");
    const auto& gesture = Spawn(R"({"LogConsole": {}, "OpenChanker": {"console": "."}})").Get<OpenChanker>();
    DebugWindows::Current().OnDraw.Subscribe(Owner(), [&](DebugGui* gui) {
        DebugConsole::DrawCover(*gui);
        DebugInfoDrawer::DrawLine(*gui, {0, -1, 10}, {0, -1, -10}, false); // the floor's middle, passing the camera
        DebugInfoDrawer::ButtonHorizontal(*gui, "Rover", {"3.5", "3.5", "Idle"});
        DebugInfoDrawer::ButtonHorizontal(*gui, "Robot", {"12"});
        gui->Window("Gesture", {0, 300, 200, 120}, DebugGui::Frame::Fixed, [&] { gesture.Draw(*gui); });
    });
    Input::Current().Queue({TouchPhase::Began, 0, {400, 100}});
    Frames(3);
    const Picture shot = Shot();

    const Picture::Pixel cover = shot.At(0, 0);
    EXPECT_NEAR(cover[0], 128, 1);
    EXPECT_EQ(shot.At(shot.width - 1, shot.height - 1), cover);
    EXPECT_GT(shot.At(shot.width / 2, shot.height - 10)[0], cover[0] + 30);
    EXPECT_EQ(shot.At(shot.width / 2, shot.height / 2 - 10), cover);

    std::map<std::string, float> unitsDown;
    for (const DebugItem& item : DebugWindows::Current().Items())
        unitsDown[item.text] = DebugWindows::ToUnits(item.screenPoint).y / GUIMatrixProvider::Get();
    EXPECT_NEAR(unitsDown["Idle"], 75, 2);
    EXPECT_NEAR(unitsDown["12"], 150, 2);
    EXPECT_TRUE(unitsDown.contains("1")) << "the gesture's one tap";
}

} // namespace
} // namespace kelp

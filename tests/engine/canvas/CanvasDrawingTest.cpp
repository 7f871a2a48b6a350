/*
 * Draws small scenes and compares single pixels, which covers layout, masks, order and colour in
 * one go. Each reading renders a new picture, so a changed field shows at the next reading. Points
 * are chosen just inside or outside an edge.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "support/DrawingTest.h"

namespace kelp {
namespace {

using Pixel = Picture::Pixel;
constexpr Pixel Black{0, 0, 0, 255}, Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};

class CanvasDrawingTest : public DrawingTest {
protected:
    /// `offset` is in canvas units from the middle of the screen.
    Pixel Seen(Vec2Int offset) {
        // Two canvas units make one pixel, and rows of the picture count downwards, so y is
        // subtracted.
        const Picture shot = Shot();
        return shot.At(shot.width / 2 + offset.x / 2, shot.height / 2 - offset.y / 2);
    }
};

TEST_F(CanvasDrawingTest, MasksGroupsAndOrdersHoldThroughACamera) {
    LoadObjects(
        R"([{"name": "Eye", "position": [9, 20, -5], "rotation": [50, 30, 0], "Camera": {"clearColor": "#000000"}},
        {"name": "Ui", "Canvas": {"camera": "/Eye"}, "children": [
            {"name": "Mask", "rect": {"size": 200}, "RectMask": {}, "CanvasGroup": {}, "children": [
                {"name": "Raised", "rect": {"size": [900, 40]}, "Canvas": {"sortingOrder": 1}, "Image": {"color": "#0000ff"}},
                {"name": "Wide", "rect": {"size": 900}, "Image": {"color": "#ff0000"}}]}]}])");
    // The mask reaches 100 units from the middle and also cuts the nested canvas. "Raised" is 40
    // high and wins over its later sibling by its sorting order, so 90 units up only red is left.
    EXPECT_EQ(Seen({90, 0}), Blue);
    EXPECT_EQ(Seen({90, 90}), Red);
    EXPECT_EQ(Seen({110, 0}), Black);
    EXPECT_EQ(Seen({0, 110}), Black);
    // The group also hides the nested canvas, which would otherwise be blue here.
    At("Ui/Mask").Get<CanvasGroup>().alpha = 0;
    EXPECT_EQ(Seen({0, 0}), Black);
}

TEST_F(CanvasDrawingTest, FillsStartWhereTheySay) {
    Image& image = Spawn(R"({"Canvas": {}, "Image": {"color": "#ff0000", "fillAmount": 0.3}})").Get<Image>();
    // 0.3 of the 1080 width covers -540 to -216, so -400 is filled and 400 is not. The round fills
    // start at the top.
    const std::pair<ImageFill, Vec2Int> cases[] = {
        {ImageFill::FromLeft, {-400, 0}},   {ImageFill::FromRight, {400, 0}},
        {ImageFill::FromBottom, {0, -800}}, {ImageFill::FromTop, {0, 800}},
        {ImageFill::Clockwise, {500, 900}}, {ImageFill::CounterClockwise, {-500, 900}}};
    for (const auto& [fill, inside] : cases) {
        image.fill = fill;
        EXPECT_EQ(Seen(inside), Red);
        EXPECT_EQ(Seen(-inside), Black);
    }
}

TEST_F(CanvasDrawingTest, AButtonShowsThatItIsHeldOrLocked) {
    Button& button = Spawn(R"({"Canvas": {}, "Image": {"color": "#ff0000"}, "Button": {}})").Get<Button>();
    EXPECT_EQ(Seen({530, 0}), Red);
    Input::Current().Queue({TouchPhase::Began, 0, {10, 10}});
    Play(0.2);
    // A held button shrinks, which uncovers the background 10 units from the edge.
    EXPECT_EQ(Seen({530, 0}), Black);
    button.SetInteractable(false);
    const Pixel locked = Seen({0, 0});
    // Equal channels mean grey, although the image is red.
    EXPECT_TRUE(locked[0] > 0 && locked[0] == locked[1] && locked[1] == locked[2]);
}

} // namespace
} // namespace kelp

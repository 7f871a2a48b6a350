/*
 * Spawns small canvas trees from JSON, lets the layout pass place them and compares each child's
 * box with figures worked out by hand. Tests change a size, text or child first and then call
 * Layout::Flush(), or run frames, because the boxes are read only after the pending layout has
 * been done. BoxOf turns transforms into top-left boxes, and CountingLayout stands in for a real
 * group where only the number of passes matters.
 */
#include "engine/canvas/LayoutGroup.h"

#include "engine/canvas/Text.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

/// Left, top, width and height within the parent.
std::array<int, 4> BoxOf(const Transform& child) {
    const Rect own = child.GetRect().LocalRect(), outer = child.Parent()->GetRect().LocalRect();
    const Vec2 position = child.LocalPosition();
    // Local y points up but boxes count down from the parent's top, so the child's top edge
    // (position.y + own.Max().y) is taken from the parent's. Rotation and scale are not
    // considered.
    return {RoundToInt(position.x + own.x - outer.x), RoundToInt(outer.Max().y - position.y - own.Max().y),
            RoundToInt(own.width), RoundToInt(own.height)};
}

/// A group that only counts how often it is run.
struct CountingLayout : LayoutGroup {
    // Counts the X axis only, so a pass over both axes adds one.
    void Arrange(Axis axis) override { runs += axis == AxisX; }
    int runs = 0;
};

using Box = std::array<int, 4>;
using LayoutTest = EngineTest;

TEST_F(LayoutTest, ARowAlignsItsChildrenAndSharesOutSpareRoom) {
    Transform& row =
        Spawn(R"({"rect": {"size": [600, 200]}, "HorizontalLayout": {"spacing": 10, "padding": [20, 0, 0, 40]},
        "children": [{"name": "A", "rect": {"size": [100, 60], "pivot": [0, 0]}},
                     {"name": "Ignored", "rect": {"size": 50}, "LayoutItem": {"ignore": true}},
                     {"name": "B", "rect": {"size": [70, 100]}},
                     {"name": "Spring", "rect": {}, "active": false, "LayoutItem": {"flexible": 1}}]})")
            .GetTransform();
    Layout::RebuildNow(row);
    // Left padding 20 leaves 580; A, the gap and B take 180, and half the spare 400 gives 20 + 200
    // = 220. Bottom padding 40 leaves 160 of height, so A sits (160 - 60) / 2 = 50 down.
    EXPECT_EQ(BoxOf(row.Child(0)), (Box{220, 50, 100, 60}));
    // An ignored item keeps its own centred place, (600 - 50) / 2 = 275, and takes no spacing.
    EXPECT_EQ(BoxOf(row.Child(1)), (Box{275, 75, 50, 50}));
    EXPECT_EQ(BoxOf(row.Child(2)), (Box{330, 30, 70, 100}));

    row.Child(3).Object().SetActive(true);
    Layout::Flush();
    // The spring starts at 20 + 100 + 10 + 70 + 10 = 210 and takes the remaining 390.
    EXPECT_EQ(BoxOf(row.Child(3)), (Box{210, 30, 390, 100}));
    row.GetRect().SetSize({400, 200});
    Layout::Flush();
    EXPECT_EQ(BoxOf(row.Child(3)), (Box{210, 30, 190, 100}));
}

TEST_F(LayoutTest, NestedGroupsGrowWithWrappedTextInOnePass) {
    SceneObject& list = Spawn(R"({"rect": {"size": [300, 0]}, "SizeFitter": {"height": true},
        "VerticalLayout": {"spacing": 10, "expandWidth": true, "controlHeight": true}, "children": [
            {"name": "Card", "VerticalLayout": {"padding": 20, "expandWidth": true, "controlHeight": true},
             "children": [{"name": "Label", "Text": {"text": "short", "size": 50}}]},
            {"name": "Foot", "rect": {"size": 80}}]})");
    Layout::Flush();
    // The card is 100 high, a 60 high line plus twice 20 of padding, and the spacing adds 10.
    EXPECT_EQ(BoxOf(list.GetTransform().Child(1)), (Box{0, 110, 300, 80}));

    Text& label = *list.FindInChildren<Text>();
    label.SetText("crystal crystal crystal");
    Layout::Flush();
    EXPECT_EQ(label.LineCount(), 3);
    EXPECT_EQ(label.DrawnSize(), 50);
    // Three lines make the card 3 * 60 + 40 = 220; with the gap and the foot that is 220 + 10 +
    // 80.
    EXPECT_NEAR(list.GetRect().Size().y, 310, 0.01);
}

TEST_F(LayoutTest, AGridFitsItsColumnsToItsWidth) {
    SceneObject& grid = Spawn(R"({"rect": {"size": [340, 0]}, "SizeFitter": {"height": true},
                                  "GridLayout": {"cellSize": [100, 50], "spacing": [10, 5]}})");
    for (int i = 0; i < 7; ++i) SceneObject::Create("Cell", &grid.GetTransform());
    Layout::Flush();
    // Three columns take 320 of 340, as a fourth would need 430. The spare 20 is halved, so column
    // 2 starts at 10 + 2 * 110 = 230.
    EXPECT_EQ(BoxOf(grid.GetTransform().Child(5)), (Box{230, 55, 100, 50}));
    EXPECT_EQ(grid.GetRect().Size().y, 160);

    grid.GetTransform().Child(0).Object().Destroy();
    Frames();
    Layout::Flush();
    // Six cells need two rows, 2 * 50 + 5, where seven needed three.
    EXPECT_EQ(grid.GetRect().Size().y, 105);
}

TEST_F(LayoutTest, RunsOnceAFrameAndOnlyAfterAChange) {
    SceneObject& canvas = Spawn(R"({"Canvas": {}})");
    const auto& group = canvas.Add<CountingLayout>();
    UiRect& child = SceneObject::Create("A", &canvas.GetTransform()).GetRect();
    SceneObject::Create("B", &canvas.GetTransform());
    Frames(3);
    // Adding the group and two children before the first frame costs a single pass.
    EXPECT_EQ(group.runs, 1);
    child.SetSize({10, 10});
    Frames(3);
    EXPECT_EQ(group.runs, 2);
}

} // namespace
} // namespace kelp

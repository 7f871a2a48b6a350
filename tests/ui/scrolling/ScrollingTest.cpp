/*
 * Drives scroll lists by simulated touches or direct calls and checks where their content comes to
 * rest. The fixture's List builds the same tree each time, Ui/List/Viewport/Content, with the
 * test's components spliced in as JSON text; Content then looks up the moving part by its path.
 * Swipe performs a whole gesture and waits for the list to settle, so successive swipes in a test
 * build on each other.
 */
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/TouchTest.h"
#include "ui/scrolling/ContentSlideRegulator.h"
#include "ui/scrolling/RecycleScrollRect.h"
#include "ui/scrolling/ScrollViewCenterOnChild.h"
#include "ui/scrolling/ScrollViewEntryMover.h"
#include "ui/scrolling/ScrollViewNevigation.h"

namespace kelp {
namespace {

using testing::ElementsAre;

class ScrollingTest : public TouchTest {
protected:
    /// A list 600 by 400 in the middle of the screen. Both arguments are keys of an object in a data file.
    SceneObject& List(const std::string& list, const std::string& content) {
        // The arguments are pasted between commas, so neither may be empty or end in a comma. The
        // first must leave "rect" and "children" to this text.
        LoadObjects(R"([{"name": "Ui", "Canvas": {}, "children": [{"name": "List", "rect": {"size": [600, 400]}, )" +
                    list + R"(, "children": [{"name": "Viewport", "children": [{"name": "Content", )" + content +
                    "}]}]}]}]");
        Frames();
        return At("Ui/List");
    }
    static UiRect& Content() { return At("Ui/List/Viewport/Content").GetRect(); }
    static std::string Children(int count, const std::string& keys) {
        std::string children;
        // Children are named by their index, which lets tests refer to them as "0", "1" and so on.
        // The doubled braces are literal ones for Format.
        for (int i = 0; i < count; ++i) children += Format(R"({0}{{"name": "{1}", {2}}})", i ? "," : "", i, keys);
        return R"("children": [)" + children + "]";
    }
    static std::string Column(int count) {
        return R"("rect": {"anchor": "Top", "stretch": "Width"}, "VerticalLayout": {}, "SizeFitter": {"height": true},)" +
               Children(count, R"("rect": {})");
    }
    void Swipe(Vec2 way, int frames) {
        Drag({0, 0}, way, frames);
        // Without the release the list would still be held, and snapping or page turning could not
        // finish.
        Touch(TouchPhase::Ended, way);
        Play(1.5);
    }
};

TEST_F(ScrollingTest, ARecyclingListShowsTheRightRowsHoweverItIsScrolled) {
    WriteContent("templates/Cell.json", R"({"rect": {"anchor": "Top", "pivot": [0.5, 0.5]}, "RecycleCell": {}})");
    auto& list = List(R"("RecycleScrollRect": {"CellTemplate": "@Cell", "ContentRect": "Content"})",
                      R"("rect": {"anchor": "Top"})")
                     .Get<RecycleScrollRect>();
    const auto shown = [] {
        std::string ids;
        for (const RecycleCell* cell : Content().Object().FindAllInChildren<RecycleCell>()) {
            // Rows are 105 apart and the pivot is in the middle, so row 0 sits at -50 and row 2 at
            // -260. A reused cell left at its old place fails here.
            EXPECT_EQ(cell->GetRect().AnchoredPosition().y, -105 * cell->Index - 50);
            // IDs are single digits, so the string reads as one character for each row, in child
            // order.
            ids += ToText(cell->Data->GetID());
        }
        return ids;
    };
    std::vector<RecycleScrollRect::Item> items;
    for (int i = 0; i < 10; ++i) items.push_back(std::make_shared<SampleEntryData>(i));
    list.SetUIData(items);
    EXPECT_EQ(Content().Size().y, 1050);

    // The first row is the offset divided by 105: 210 gives 2, 320 gives 3. An offset of 900 lies
    // beyond the end at 1050 - 400 = 650, so rows start at 6 and only four remain; -300 shows the
    // top. The mix of small steps and jumps both ways tests reuse of cells.
    const std::pair<float, std::string> stops[] = {{210, "234567"}, {105, "123456"}, {210, "234567"},
                                                   {900, "6789"},   {320, "345678"}, {-300, "012345"}};
    for (const auto& [y, rows] : stops) {
        Content().SetAnchoredPosition({0, y});
        Frames();
        EXPECT_EQ(shown(), rows) << y;
    }
    // Six cells served all the stops; scrolling must not add more.
    EXPECT_EQ(Content().ChildCount(), 6);

    list.SetUIData({items[0], items[1], items[2]});
    list.RemoveUIData(items[1]);
    EXPECT_EQ(shown(), "02");
    list.CleanUIDatas();
    EXPECT_EQ(shown(), "");
}

TEST_F(ScrollingTest, ASnappingListCentresTheNearestChild) {
    auto& snap = List(R"("ScrollView": {"content": "Content", "horizontal": true, "vertical": false},
                         "ScrollViewCenterOnChild": {})",
                      R"("rect": {"anchor": "Left"}, "HorizontalLayout": {"spacing": 20, "align": "Left"},
                         "SizeFitter": {"width": true},)" +
                          Children(4, R"("rect": {"size": 200})"))
                     .Get<ScrollViewCenterOnChild>();
    std::vector<int> snapped;
    snap.Init([&](int index) { snapped.push_back(index); });
    Swipe({-100, 0}, 4);
    EXPECT_THAT(snapped, ElementsAre(1));
    // Child 1 has its centre at 200 + 20 + 100 = 320 and the view at 300, hence -20. Children away
    // from the centre shrink to 0.9.
    EXPECT_FLOAT_EQ(Content().AnchoredPosition().x, -20);
    EXPECT_EQ(Content().Child(0).LocalScale(), Vec3(0.9f));

    // The last child's centre is at 760, so the content must go to -460, past its usual limit of
    // 600 - 860 = -260.
    snap.MoveToTarget(3);
    Play(0.6);
    EXPECT_NEAR(ScreenRectOf(snap.CurCenterChildItem()->GetRect()).Center().x, Middle.x, 0.01f);
}

TEST_F(ScrollingTest, OnlyAFastOrLongSwipeTurnsAPage) {
    auto& pages = List(R"("AssitanceScrollRect": {"content": "Content", "horizontal": true, "inertia": false},
                          "ContentSlideRegulator": {"Content": "Content", "_assistanceScroll": ".",
                                                    "Pages": ["0", "1", "2"]})",
                       R"("rect": {"pivot": [0, 0.5], "size": [1800, 400]},)" + Children(3, R"("Page": {})"))
                      .Get<ContentSlideRegulator>();
    // A swipe counts from where the drag begins: half way, for one of two frames.
    const struct {
        float way;
        int frames, page;
    } swipes[] = {{120, 2, 0}, {-80, 2, 0}, {-120, 2, 1}, {-200, 30, 1}, {-360, 30, 2}, {-120, 2, 2}, {120, 2, 1}};
    // Each swipe starts on the page where the previous one ended. The first and the sixth push
    // past the first and the last page and must stay. Over 30 frames 200 is too short to turn a
    // page and 360 is enough, while over two frames 120 will do.
    for (const auto& swipe : swipes) {
        Swipe({swipe.way, 0}, swipe.frames);
        EXPECT_NEAR(Content().AnchoredPosition().x, pages.GetContentPosition(swipe.page), 1) << swipe.way;
    }
}

TEST_F(ScrollingTest, ANestedListHandsOnDragsAcrossItsAxis) {
    List(R"("ScrollView": {"content": "Content", "horizontal": true, "vertical": false, "inertia": false})",
         R"("rect": {"size": [2000, 400]},
            "SayChildScrollRect": {"content": "Inner", "_parentScroll": "../..", "inertia": false},
            "children": [{"name": "Inner", "rect": {"size": 2000}}])");
    // A tie between the axes goes to the outer list. The second swipe is mostly vertical, so the
    // inner list takes it and its sideways 20 is dropped. Inertia is off, so the offsets equal the
    // finger's way.
    Swipe({100, 100}, 2);
    Swipe({20, 60}, 2);
    EXPECT_EQ(Content().AnchoredPosition(), Vec2(100, 0));
    EXPECT_EQ(Content().Child(0).GetRect().AnchoredPosition(), Vec2(0, 60));
}

TEST_F(ScrollingTest, AnEntryClimbsOverTheOneAboveIt) {
    auto& mover =
        List(R"("ScrollViewEntryMover": {"_moveTarget": "2", "_viewPort": "Viewport", "_content": "Content"})",
             Column(4))
            .Get<ScrollViewEntryMover>();
    std::string passed;
    mover.OnUp.Subscribe(mover, [&](Ref<UiRect> entry, Ref<UiRect>) { passed += entry->Object().Name(); });
    // Held from before the climb, since the order of the children changes and Child(2) would later
    // be another row.
    const Transform& entry = Content().Child(2);
    const float y = entry.Position().y;
    mover.MoveTargetUp();
    Frames(10);
    EXPECT_NEAR(entry.Position().y, y + 50, 0.1f);
    // The first of these calls comes while the climb is still under way, and the last finds
    // nothing above. Only two rows stood over the entry, so it rises by 2 * 100 in all.
    for (int i = 0; i < 3; ++i, Play(0.5)) mover.MoveTargetUp();

    EXPECT_EQ(passed, "10");
    EXPECT_EQ(Content().ChildCount(), 4);
    EXPECT_NEAR(entry.Position().y, y + 200, 0.1f);
}

TEST_F(ScrollingTest, NavigatingBringsAnItemToTheMiddle) {
    SceneObject& list = List(R"("ScrollView": {"content": "Content"}, "ScrollViewNevigation": {})", Column(10));
    // Row 6 has its centre 650 below the top, so the content moves by 650 - 200 = 450, within its
    // limit of 1000 - 400 = 600.
    list.Get<ScrollViewNevigation>().Nevigate(Content().Child(6).GetRect());
    Play(0.6);
    EXPECT_LT(Distance(ScreenRectOf(Content().Child(6).GetRect()).Center(), Middle), 0.1f);
}

} // namespace
} // namespace kelp

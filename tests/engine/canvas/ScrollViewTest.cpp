/*
 * Plays touches, wheel turns and direct calls against a scroll view and checks where its content
 * ends up. The fixture builds a masked list with far more cells than fit, and Touch and Drag run a
 * frame for each event, so results can be read straight after them. Drag leaves the finger down: a
 * test must send Ended before inertia or the return from beyond an end can be seen. For the
 * vertical list, Scrolled() is 0 at the top and grows towards the end.
 */
#include "engine/canvas/ScrollView.h"

#include "TouchTest.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasWalk.h"

namespace kelp {
namespace {

/// A list 600 high of 300 buttons, each 100 high.
class ScrollViewTest : public TouchTest {
protected:
    // How far the content can move: 30000 of cells less the 600 in view, which is 29400.
    static constexpr float Travel = 300 * 100 - 600;

    ScrollViewTest() {
        LoadObjects(R"([{"name": "Ui", "Canvas": {}, "children": [
            {"name": "List", "rect": {"size": 600}, "RectMask": {}, "ScrollView": {"content": "Content"}, "children": [
                {"name": "Content", "rect": {"anchor": "Top", "stretch": "Width"},
                 "VerticalLayout": {"expandWidth": true}, "SizeFitter": {"height": true}}]}]}])");
        list = At("Ui/List").Get<ScrollView>();
        // No frame runs after the cells are added, so a test may start with their layout still
        // pending.
        for (int i = 0; i < 300; ++i) SceneObject::Create(std::to_string(i), list->content.Get()).Add<Button>();
    }

    float Scrolled() const { return list->content->AnchoredPosition().y; }

    Ref<ScrollView> list;
};

TEST_F(ScrollViewTest, ADragMovesTheListInPlaceOfClickingAndAFlingCoasts) {
    int clicks = 0;
    Button::OnAnyClick().Subscribe(Owner(), [&] { ++clicks; });
    Drag({0, -250}, {30, 150});
    // The content follows the finger's whole 400 upwards, and the 30 sideways is dropped because
    // the list is vertical.
    EXPECT_EQ(list->content->AnchoredPosition(), Vec2(0, 400));
    Touch(TouchPhase::Ended, {30, 150});
    EXPECT_EQ(clicks, 0);
    Play(4);
    // The drag alone gave 400, so anything beyond that is coasting, which must have ended within
    // the four seconds.
    EXPECT_GT(Scrolled(), 1000);
    EXPECT_EQ(list->Velocity(), Vec2(0));

    const float before = Scrolled();
    Drag({0, 0}, {0, 200});
    Play(0.5); // a finger that has come to rest flings nothing
    Touch(TouchPhase::Ended, {0, 200});
    Play(1);
    EXPECT_NEAR(Scrolled(), before + 200, 1);
    Tap({0, 10});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, ASidewaysListIgnoresUpAndDownAndCountsFromTheLeft) {
    LoadObjects(R"([{"name": "Ui", "Canvas": {}, "children": [
        {"name": "Pages", "rect": {"size": 600}, "children": [{"name": "Row", "rect": {"anchor": "Left", "size": [1400, 900]}}],
         "ScrollView": {"content": "Row", "horizontal": true, "vertical": false, "inertia": false}}]}])");
    list = At("Ui/Pages").Get<ScrollView>();
    Drag({200, 0}, {-200, 100});
    Touch(TouchPhase::Ended, {-200, 100});
    EXPECT_EQ(list->content->AnchoredPosition(), Vec2(-400, 0));
    // The row can travel 1400 - 600 = 800, so 400 is halfway. Moving right through it makes x
    // negative while the normalised x grows.
    EXPECT_FLOAT_EQ(list->NormalizedPosition().x, 0.5f);
    Drag({280, 0}, {-280, 0});
    Touch(TouchPhase::Ended, {-280, 0});
    Play(1);
    // Another 560 would lead to -960; the row comes back to its end at -800.
    EXPECT_NEAR(list->content->AnchoredPosition().x, -800, 0.01);
    list->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(list->content->AnchoredPosition().x, 0, 0.01);
}

TEST_F(ScrollViewTest, EachMovementTreatsTheEndInItsOwnWay) {
    // Without inertia, only the treatment of the end can move the list after the release.
    list->inertia = false;
    // The cases share one list, and each drag must start from 0. Unrestricted comes last because
    // it stays at -300. Elastic gives way by only 129.4 for a pull of 300.
    const std::tuple<ScrollMovement, float, float> cases[] = {{ScrollMovement::Elastic, -129.4f, 0},
                                                              {ScrollMovement::Clamped, 0, 0},
                                                              {ScrollMovement::Unrestricted, -300, -300}};
    for (const auto& [movement, held, released] : cases) {
        list->movement = movement;
        Drag({0, 150}, {0, -150});
        EXPECT_NEAR(Scrolled(), held, 0.1);
        Touch(TouchPhase::Ended, {0, -150});
        Play(1);
        EXPECT_NEAR(Scrolled(), released, 0.01);
    }
}

TEST_F(ScrollViewTest, TheNormalisedPositionSeesCellsJustAddedAndAShrunkListComesBack) {
    list->SetNormalizedPosition(AxisY, 0);
    // No frame has run since the cells were added, so the setter itself must see their full
    // height. Vertically 0 is the end and 1 the top.
    EXPECT_EQ(Scrolled(), Travel);
    EXPECT_EQ(NameAt({0, -290}), "299");
    // The list's upper edge is at 300; cells scrolled beyond it must not be hit through the mask.
    EXPECT_EQ(NameAt({0, 310}), "");
    list->content->SetAnchoredPosition({0, Travel / 4});
    EXPECT_FLOAT_EQ(list->NormalizedPosition().y, 0.75f);

    // Two cells are left, 200 high in a view of 600, so there is nothing to scroll and the list
    // must return to its top.
    for (int i = 2; i < 300; ++i) list->content->Child(i).Object().SetActive(false);
    Play(1.5);
    EXPECT_EQ(NameAt({0, 290}), "0");
    EXPECT_EQ(list->NormalizedPosition().y, 1);
}

TEST_F(ScrollViewTest, TheWheelMovesTheListUnderTheMouseAsFarAsItsEnd) {
    // The cases build on each other: a mouse at 400 is outside the list's half width of 300, two
    // notches move 140 each, and five back would pass the top by 420 but stop at 0.
    const std::tuple<Vec2, float, float> cases[] = {{{400, 0}, -1, 0}, {{0, 0}, -2, 280}, {{0, 0}, 5, 0}};
    for (const auto& [mouse, notches, scrolled] : cases) {
        // The wheel is queued first because Touch runs the frame that handles both.
        Input::Current().QueueWheel(notches);
        Touch(TouchPhase::Moved, mouse);
        EXPECT_EQ(Scrolled(), scrolled);
    }
}

TEST_F(ScrollViewTest, CellsOutOfViewAreSkipped) {
    list->SetNormalizedPosition(AxisY, 0.5f);
    int cells = 0;
    CanvasWalk::Run(
        At("Ui").Get<Canvas>(), CanvasWalk::Purpose::Drawing,
        [&](Component& component, CanvasPart*, const CanvasState&) { cells += typeid(component) == typeid(Button); });
    // Six cells of 100 fill the view; the upper bound leaves room for a few at the edges but not
    // for the whole list.
    EXPECT_THAT(cells, testing::AllOf(testing::Ge(6), testing::Le(11)));
}

} // namespace
} // namespace kelp

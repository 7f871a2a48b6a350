/*
 * Sends touches through the shared pointer and checks what buttons, toggles, sliders and plain
 * handlers make of them. A control is pressed by one finger, and the press has to end exactly
 * once, however it is interrupted. Results are gathered by counters, lists or the text that Pad
 * builds, and they are compared after a whole series of touches, so the order of the steps
 * matters.
 */
#include "TouchTest.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"

namespace kelp {
namespace {

using enum TouchPhase;

/// Writes down what it is told.
struct Pad : Component, PointerHandler, DragHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    // Tells a drag that was broken off from one that was finished.
    void OnEndDrag(const PointerEvent& event) override { heard += event.cancelled ? "cancel " : "end "; }
    // Empties the record, so each check sees only what came after the last one.
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
};

using ControlsTest = TouchTest;

TEST_F(ControlsTest, AButtonClicksOnlyWhenPressedAndReleasedWhileItCan) {
    LoadObjects(R"([{"name": "Ui", "Canvas": {}, "CanvasGroup": {}, "children": [
        {"name": "Go", "rect": {}, "Button": {}, "children": [{"name": "Icon", "Image": {}}]}]}])");
    Button& button = At("Ui/Go").Get<Button>();
    int clicks = 0, anyClicks = 0;
    button.OnClick.Subscribe(Owner(), [&] { ++clicks; });
    Button::OnAnyClick().Subscribe(Owner(), [&] { ++anyClicks; });
    // The finger moves but is still over the button when it lifts, so this counts as the one
    // click.
    Drag({-40, 0}, {40, 0});
    Touch(Ended, {40, 0});
    EXPECT_EQ(clicks, 1);

    // From here on nothing may click: the finger lifts outside, the touch is cancelled, or the
    // button cannot take it. Both counters must still be 1 at the end.
    Drag({0, 0}, {200, 0});
    Touch(Ended, {200, 0});
    Touch(Began, {0, 0});
    Touch(Cancelled, {0, 0});

    Touch(Began, {0, 0});
    button.Object().SetActive(false);
    Frames();
    EXPECT_FALSE(button.IsPressed());
    // Active again before the finger lifts, but the press was already dropped and must not come
    // back.
    button.Object().SetActive(true);
    Touch(Ended, {0, 0});

    At("Ui").Get<CanvasGroup>().interactable = false;
    Tap({0, 0});
    At("Ui").Get<CanvasGroup>().interactable = true;
    Pointer::Current().swallows = [](Vec2) { return true; };
    Tap({0, 0});
    // The pointer is shared, so the hook must go before the next touch or it would swallow that
    // too.
    Pointer::Current().swallows = nullptr;

    Touch(Began, {0, 0});
    // Destroyed while held, so `button` must not be used after the next frame and the lift must
    // find nothing to call.
    button.Object().Destroy();
    Frames();
    Touch(Ended, {0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(anyClicks, 1);
}

TEST_F(ControlsTest, EveryPressAndDragIsClosedAndBelongsToOneFinger) {
    Pad& pad = Spawn(R"({"Canvas": {}})").Add<Pad>();
    // Three units are too short for a drag, so it remains a click.
    Drag({0, 0}, {3, 0});
    Touch(Ended, {3, 0});
    EXPECT_EQ(pad.Take(), "down up click ");

    Drag({0, 0}, {100, 0}, 2);
    // A second finger goes down and up during the drag and leaves no trace in the record.
    Touch(Began, {0, 300}, 1);
    Touch(Ended, {0, 300}, 1);
    Touch(Ended, {100, 0});
    EXPECT_EQ(pad.Take(), "down begin drag drag up end ");

    Drag({0, 0}, {100, 0}, 1);
    // Losing focus closes the press and the drag, with the drag marked as cancelled and no click.
    engine->SetFocused(false);
    Frames();
    EXPECT_EQ(pad.Take(), "down begin drag up cancel ");

    Drag({0, 0}, {100, 0}, 1);
    // Switching the object off does the same, and the later lift adds nothing.
    pad.Object().SetActive(false);
    Touch(Ended, {200, 0});
    EXPECT_EQ(pad.Take(), "down begin drag up cancel ");
}

TEST_F(ControlsTest, ExclusiveTogglesKeepOneOn) {
    LoadObjects(R"([{"name": "Ui", "Canvas": {}, "ExclusiveToggles": {}, "children": [
        {"name": "A", "rect": {}, "Toggle": {"isOn": true, "whenOn": "Mark"}, "children": [{"name": "Mark"}]},
        {"name": "B", "rect": {"pos": [200, 0]}, "Toggle": {}}]}])");
    std::vector<bool> changes;
    for (const char* path : {"Ui/A", "Ui/B"})
        At(path).Get<Toggle>().OnValueChange.Subscribe(Owner(), [&](bool on) { changes.push_back(on); });
    Tap({200, 0});
    Tap({200, 0});
    // The old toggle goes off before the new one reports on. The second tap changes nothing, since
    // the one that is on cannot be tapped off.
    EXPECT_THAT(changes, testing::ElementsAre(false, true));
    EXPECT_TRUE(At("Ui/B").Get<Toggle>().IsOn());
    EXPECT_FALSE(At("Ui/A/Mark").IsActiveSelf());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerUnlessItIsOnlyABar) {
    LoadObjects(R"([{"name": "Ui", "Canvas": {}, "Button": {}, "children": [
        {"name": "Bar", "rect": {"size": [400, 60]}, "Slider": {"maxValue": 4, "wholeNumbers": true, "fill": "Fill"},
         "children": [{"name": "Fill", "Image": {}}]}]}])");
    Slider& slider = At("Ui/Bar").Get<Slider>();
    // The bar runs from -200 to 200, so 90 is 290 / 400 of the way: 2.9 of 4, rounded to 3. The
    // fill then covers 3/4 of 400, which is 300.
    Tap({90, 0});
    EXPECT_EQ(slider.Value(), 3);
    EXPECT_EQ(At("Ui/Bar/Fill").GetRect().Size().x, 300);
    // Leaving the bar keeps the drag going, with the value held at its maximum.
    Drag({0, 0}, {500, 300});
    EXPECT_EQ(slider.Value(), 4);
    slider.SetInteractable(false);
    // A slider that is only a bar does not take the press, so it passes to the button around it.
    EXPECT_EQ(Pointer::PressTargetAt(Middle), &At("Ui"));
}

} // namespace
} // namespace kelp

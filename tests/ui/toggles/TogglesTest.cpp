/*
 * Drives toggle groups, a sliding switch, image swaps and a pulsing hint through small scenes
 * written as JSON. The tests act by clicks, direct calls or emitted messages, then compare visible
 * state and the values that subscribers received. Where timing matters they play a set number of
 * seconds, so the order of Play, Frames and the checks is part of what is tested.
 */
#include "core/events/MessageCenter.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "support/EngineTest.h"
#include "ui/toggles/CustomToggleGroup.h"
#include "ui/toggles/Select.h"
#include "ui/toggles/Swap.h"
#include "ui/toggles/SwitchToggle.h"
#include "ui/toggles/ToggleGroup.h"

namespace kelp {
namespace {

using testing::ElementsAre;
using TogglesTest = EngineTest;

TEST_F(TogglesTest, AGroupKeepsOneOnAndHearsAnAddedButtonOnlyWhenNextEnabled) {
    WriteContent("templates/Tab.json", R"({"rect": {}, "Button": {}, "children": [{"name": "On"}, {"name": "Off"}],
        "ToggleButton": {"_button": ".", "_onObject": "On", "_offObject": "Off"}})");
    LoadObjects(R"([{"name": "Tabs", "rect": {}, "ToggleGroup": {"_buttons": ["A", "B"]}, "children": [
        {"use": "Tab", "name": "A"}, {"use": "Tab", "name": "B"},
        {"use": "Tab", "name": "C", "ToggleButton": {"_canCancel": true}}]}])");
    auto& group = At("Tabs").Get<ToggleGroup>();
    std::vector<int> chosen;
    group.OnToggleChange.Subscribe(group, [&](int index) { chosen.push_back(index); });
    // Clicks one tab and returns the names of the tabs whose On object is active, in the order A,
    // B, C. "BC" therefore means that two are on at once.
    const auto click = [](const std::string& name) {
        At("Tabs/" + name).Get<Button>().Click();
        std::string on;
        for (const std::string tab : {"A", "B", "C"})
            if (At("Tabs/" + tab + "/On").IsActiveSelf()) on += tab;
        return on;
    };

    group.Init(0);
    EXPECT_EQ(click("A"), "A");
    EXPECT_EQ(click("B"), "B");
    // The group has not subscribed to C yet. Its first click turns C on beside B, and its second
    // turns it off again, which _canCancel permits; neither reaches the group.
    group.AddToggle(At("Tabs/C").Get<ToggleButton>());
    EXPECT_EQ(click("C"), "BC");
    EXPECT_EQ(click("C"), "B");
    // Going off and on again makes the group listen to C as well, so the next click switches B off
    // and reports index 2.
    group.SetEnabled(false);
    group.SetEnabled(true);
    EXPECT_EQ(click("C"), "C");
    // Clicking A reported nothing because Init(0) had already chosen it, which leaves B as 1 and C
    // as 2.
    EXPECT_THAT(chosen, ElementsAre(1, 2));
}

TEST_F(TogglesTest, AGroupOfControlsReportsOnlyTheOneSwitchedOn) {
    auto& group = Spawn(R"({"rect": {}, "ExclusiveToggles": {}, "CustomToggleGroup": {"_buttons": ["A", "B"]},
        "children": [{"name": "A", "Toggle": {}, "CustomToggleButton": {}},
                     {"name": "B", "Toggle": {}, "CustomToggleButton": {}}]})")
                      .Get<CustomToggleGroup>();
    std::vector<int> chosen;
    group.OnToggleChange.Subscribe(group, [&](int index) { chosen.push_back(index); });
    // The repeated 1 must stay silent, and the control that is switched off must not report
    // either, so three calls give two reports.
    for (const int index : {1, 1, 0}) group.SelectToggle(index);
    EXPECT_THAT(chosen, ElementsAre(1, 0));
}

TEST_F(TogglesTest, ASwitchTellsWhenItsKnobHasArrived) {
    LoadObjects(R"([{"name": "Switch", "rect": {}, "Button": {},
        "SwitchToggle": {"_btnToggle": ".", "_toggleToy": "Knob", "_onImage": "On", "_offImage": "Off", "_onX": 40},
        "children": [{"name": "Knob"}, {"name": "On", "Image": {}}, {"name": "Off", "Image": {}}]}])");
    std::vector<bool> told;
    At("Switch").Get<SwitchToggle>().OnValueChange.Subscribe({}, [&](bool isOn) { told.push_back(isOn); });
    At("Switch").Get<Button>().Click();
    // The knob is still on its way after 0.4 s and has arrived by 0.6 s; only then may the
    // subscriber hear the new value.
    Play(0.4);
    EXPECT_TRUE(told.empty());
    Play(0.2);
    EXPECT_THAT(told, ElementsAre(true));
    EXPECT_EQ(At("Switch/Knob").GetRect().AnchoredPosition().x, 40);
    EXPECT_FALSE(At("Switch/Off").IsActiveSelf());
}

TEST_F(TogglesTest, SwapsKeepAStateSetBeforeTheyStartAndPicksIgnoreABadIndex) {
    SceneObject& object = Spawn(R"({"rect": {}, "Image": {},
        "SwapImage": {"enbaleImg": "ui/switch_on", "disableImg": "ui/switch_off"},
        "SwapImageColor": {"enbaleColor": "#ff0000", "disableColor": "#000000"},
        "SelectImage": {"sprites": ["ui/ring"]}})");
    const Image& image = object.Get<Image>();
    // Set runs before the first frame, so the start that follows must not overwrite the disabled
    // state.
    object.Get<SwapImage>().Set(false, true);
    Frames();
    // With a single sprite only index 0 is valid. Both -1 and 1 must leave the image as SwapImage
    // set it.
    for (const int index : {-1, 1}) object.Get<SelectImage>().SetState(index);
    EXPECT_EQ(image.GetSprite().Name(), "switch_off");
    EXPECT_EQ(object.GetRect().Size(), image.GetSprite().Size());
    // SwapImageColor leaves the colour alone until it is told to act; its first Swap then gives
    // the disabled colour, black.
    EXPECT_EQ(image.color, Color::White());
    object.Get<SwapImageColor>().Swap();
    EXPECT_EQ(image.color, Color::Black());
}

TEST_F(TogglesTest, AHintPulsesOnTheFifthTickAndAtOnceAfterAnInterruption) {
    SceneObject& object = Spawn(R"({"HintClickAction": {"actionTime": 0.2}})");
    // The first half second lets an earlier pulse die down, so that a scale above 1.01 can only
    // come from these ticks. They are emitted in one go, with no frame between them.
    const auto pulsesAfter = [&](int ticks) {
        Play(0.5);
        for (int i = 0; i < ticks; ++i) MessageCenter::Instance().Emit(MessageCenter::EventOneSecond);
        Play(0.2);
        return object.GetTransform().LocalScale().x > 1.01f;
    };
    EXPECT_FALSE(pulsesAfter(4));
    EXPECT_TRUE(pulsesAfter(1));
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(pulsesAfter(1));
    // Seven ticks after that pulse are too few for another, but fourteen are enough.
    EXPECT_FALSE(pulsesAfter(7));
    EXPECT_TRUE(pulsesAfter(7));
}

} // namespace
} // namespace kelp

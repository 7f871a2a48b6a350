/*
 * Loads a bar with two tabs and two pages, then reads the result back through the scene. One tuple
 * gathers what page A, the SwapObject on tab A and page B show, so both checks compare the whole
 * picture before and after a click.
 */
#include "engine/canvas/Button.h"
#include "support/EngineTest.h"
#include "ui/toggles/Swap.h"

namespace kelp {
namespace {

using TabsCtrlTest = EngineTest;

TEST_F(TabsCtrlTest, ShowsOnlyTheChosenTabsObjects) {
    LoadObjects(R"([{"name": "Bar", "rect": {}, "TabsCtrl": {"selectedOption": "B"}, "children": [
        {"name": "A", "Button": {}, "SwapObject": {}, "TabOption": {"selectBtn": ".", "selectObjects": ["../PageA"]}},
        {"name": "B", "Button": {}, "TabOption": {"selectBtn": ".", "selectObjects": ["../PageB"]}},
        {"name": "PageA"}, {"name": "PageB"}]}])");
    const auto shown = [] {
        return std::tuple(At("Bar/PageA").IsActiveSelf(), At("Bar/A").Get<SwapObject>().GetState(),
                          At("Bar/PageB").IsActiveSelf());
    };
    // No click is needed for the first state: selectedOption B alone shows page B, hides page A
    // and leaves the swap on A at false.
    EXPECT_EQ(shown(), std::tuple(false, false, true));
    At("Bar/A").Get<Button>().Click();
    EXPECT_EQ(shown(), std::tuple(true, true, false));
}

} // namespace
} // namespace kelp

/*
 * Checks that each button of the ad overlay hides its own panel and hands its answer to the
 * waiting callback, with a first click made before either callback is set.
 */
#include "engine/canvas/Button.h"
#include "services/ads/EditorADManager.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using EditorADManagerTest = EngineTest;

TEST_F(EditorADManagerTest, EachButtonClosesItsOwnPanelAndGivesItsAnswer) {
    Spawn(R"({"name": "Ads", "Canvas": {},
        "EditorADManager": {"_btnCloseInterstitial": "Close", "_btnCloseRewarded": "Skip",
                            "_btnCloseAndGetRewarded": "Get", "_interstitialPanel": "Plain", "_rewardedPanel": "Paid"},
        "children": [{"name": "Plain", "children": [{"name": "Close", "Button": {}}]},
                     {"name": "Paid", "children": [{"name": "Skip", "Button": {}}, {"name": "Get", "Button": {}}]}]})");
    At("Ads/Paid/Get").Get<Button>().OnClick.Raise(); // nobody is waiting yet

    std::string answer;
    EditorADManager::Instance()._onPlayInterstitialCompleted = [&] { answer += "closed"; };
    EditorADManager::Instance()._onPlayRewardedCompleted = [&](bool isRewarded) { answer += ToText(isRewarded); };
    const std::pair<std::string, std::string> buttons[] = {
        {"Ads/Plain/Close", "closed"}, {"Ads/Paid/Skip", "False"}, {"Ads/Paid/Get", "True"}};
    for (const auto& [button, expected] : buttons) {
        for (const char* panel : {"Ads/Plain", "Ads/Paid"}) At(panel).SetActive(true);
        At(button).Get<Button>().OnClick.Raise();
        // Both callbacks append to the same text, so a wrong or repeated call would show up here;
        // the exchange empties it for the next button.
        EXPECT_EQ(std::exchange(answer, {}), expected);
        // The pressed button's panel must be off and the other one still on: for "Ads/Paid/Skip",
        // Paid is inactive and Plain active.
        for (const char* panel : {"Ads/Plain", "Ads/Paid"})
            EXPECT_NE(At(panel).IsActiveInScene(), button.starts_with(panel));
    }
}

} // namespace
} // namespace kelp

/*
 * Plays the end of an ad: a close button hides its panel and then calls the stored callback, and
 * only the button that takes the reward answers true.
 */
#include "services/ads/EditorADManager.h"

#include "engine/canvas/Button.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(EditorADManager);

void EditorADManager::OnEnable() {
    WhileActive(_btnCloseInterstitial->OnClick, [this] { CloseInterstitial(); });
    WhileActive(_btnCloseRewarded->OnClick, [this] { CloseRewarded(false); });
    WhileActive(_btnCloseAndGetRewarded->OnClick, [this] { CloseRewarded(true); });
}

void EditorADManager::CloseInterstitial() {
    // Hidden first, so that a callback which opens the panel again is not undone.
    _interstitialPanel->SetActive(false);
    Invoke(_onPlayInterstitialCompleted);
}

void EditorADManager::CloseRewarded(bool isRewarded) {
    _rewardedPanel->SetActive(false);
    Invoke(_onPlayRewardedCompleted, isRewarded);
}

} // namespace kelp

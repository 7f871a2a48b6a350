#pragma once

#include "core/ads/IAD.h"
#include "core/app/ComponentSingleton.h"

namespace kelp {

class Button;

/// A developer's panel that plays the viewer of an ad: each button closes its panel and gives the waiting answer.
/// Nothing opens a panel or leaves an answer waiting for it, so the ads of EditorADDelegate never end.
class EditorADManager : public ComponentSingleton<EditorADManager> {
public:
    KELP_FIELDS(_btnCloseInterstitial, _btnCloseRewarded, _btnCloseAndGetRewarded, _interstitialPanel, _rewardedPanel)

    // Either may be empty.
    Action _onPlayInterstitialCompleted;
    ADCallback _onPlayRewardedCompleted;

private:
    void OnEnable() override;
    void CloseInterstitial();
    void CloseRewarded(bool isRewarded);

    Ref<Button> _btnCloseInterstitial, _btnCloseRewarded, _btnCloseAndGetRewarded;
    Ref<SceneObject> _interstitialPanel, _rewardedPanel;
};

} // namespace kelp

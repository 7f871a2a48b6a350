#pragma once

#include "core/app/ComponentSingleton.h"

namespace kelp {

class Image;

/// Fades the whole screen to a plain colour and back.
class TransitionManager : public ComponentSingleton<TransitionManager> {
public:
    KELP_FIELDS(_transitionImage)

    /// `onTransitionComplete` runs while the screen is covered, `onWaitComplete` when it is clear again.
    /// A second call during a fade replaces the first one's callbacks. Durations are seconds.
    void Transition(float fadeoutDuration, Action onTransitionComplete, float fadeinDuration, Action onWaitComplete,
                    bool useBlck);

private:
    void TransitionComplete();
    void WaitComplete();

    Ref<Image> _transitionImage;
    Action _onTransitionComplete;
    Action _onWaitComplete;
    float _fadeinDuration = 0;
};

} // namespace kelp

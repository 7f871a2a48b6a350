/*
 * Runs a fade as a chain of two tweens on one full-screen image. The first covers the screen and,
 * when complete, starts the second and calls the caller's first callback; the second's completion
 * hides the image and calls the other. Callbacks and the second duration wait in fields between
 * the steps.
 */
#include "ui/loading/TransitionManager.h"

#include "engine/canvas/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace kelp {

KELP_COMPONENT(TransitionManager);

void TransitionManager::Transition(float fadeoutDuration, Action onTransitionComplete, float fadeinDuration,
                                   Action onWaitComplete, bool useBlck) {
    _onTransitionComplete = std::move(onTransitionComplete);
    _onWaitComplete = std::move(onWaitComplete);
    _fadeinDuration = fadeinDuration;
    _transitionImage->SetColor((useBlck ? Color::Black() : Color::White()).WithAlpha(0));
    _transitionImage->Object().SetActive(true);
    // Both fades carry this id, so a running one is stopped before its completion can call the
    // callbacks just stored.
    Tween::KillAll(this);
    Tween::Fade(*_transitionImage, 1, fadeoutDuration).Id(this).OnComplete([this] { TransitionComplete(); });
}

void TransitionManager::TransitionComplete() {
    // Started before the callback, so that a callback which begins another transition finds this
    // fade and kills it.
    Tween::Fade(*_transitionImage, 0, _fadeinDuration).Id(this).OnComplete([this] { WaitComplete(); });
    Invoke(_onTransitionComplete);
}

void TransitionManager::WaitComplete() {
    // Hidden before the callback, or a transition begun there would have its image switched off
    // again.
    _transitionImage->Object().SetActive(false);
    Invoke(_onWaitComplete);
}

} // namespace kelp

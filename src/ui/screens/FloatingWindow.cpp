/*
 * Shows a toast by running one routine that fades the panel in, waits, fades it out and hides it.
 */
#include "ui/screens/FloatingWindow.h"

#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_COMPONENT(FloatingWindow);

void FloatingWindow::Show(const std::string& text, float duration) {
    _text->SetText(text);
    _mainPanel->SetActive(true);
    _mainGroup->SetAlpha(0);
    _anim.Kill();
    // Otherwise the previous routine would fade out and hide the new text too early.
    StopRoutines();
    StartRoutine(FadeInAndOut(duration));
}

void FloatingWindow::Test() {
    Show(LocalizationManager::GetTextByTag("not_open_yet"));
}

Routine FloatingWindow::FadeInAndOut(float waitTime) {
    _anim = Tween::Fade(*_mainGroup, 1, _fadeTime);
    co_yield Wait::Seconds(waitTime);
    // After a wait shorter than _fadeTime the fade-in is still running, and would work against the
    // fade-out.
    _anim.Kill();
    _anim = Tween::Fade(*_mainGroup, 0, _fadeTime);
    co_yield Wait::Seconds(_fadeTime);
    _mainPanel->SetActive(false);
}

} // namespace kelp

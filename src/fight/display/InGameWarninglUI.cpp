/*
 * Shows a warning that pulses for `delayTime` seconds and then hides itself. Both fades are
 * endless, so the routine started by Show has to stop them.
 */
#include "fight/display/InGameWarninglUI.h"

#include "core/audio/AudioClipHelper.h"
#include "engine/canvas/CanvasPart.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_COMPONENT(InGameWarninglUI);

namespace {

constexpr float DimAlpha = 0.5f;
constexpr float FlashTime = 0.3f; // seconds, each way
constexpr float FadeTime = 1.5f;  // seconds

} // namespace

void InGameWarninglUI::HandleAwake() {
    root->SetActive(false);
}

void InGameWarninglUI::Show(const std::string& tag) {
    StopFlashing();
    contentCG->SetAlpha(1);
    // Set after the old fades are stopped and before new ones start, since a fade takes the alpha
    // it finds as its start. Left at 0.7, the image would pulse between 0.7 and 0.5.
    backImage->SetAlpha(1);
    AudioClipHelper::Instance().PlayLotEnemyWarning();
    root->SetActive(true);
    warningText->SetText(LocalizationManager::GetTextByTag(tag));
    Tween::Fade(*backImage, DimAlpha, FlashTime).Loops(Tween::Endless, LoopKind::BackAndForth);
    Tween::Fade(*contentCG, 0, FadeTime).Ease(Easing::InCubic).Loops(Tween::Endless);
    StartRoutine(ToFinish());
}

Routine InGameWarninglUI::ToFinish() {
    co_yield Wait::Seconds(static_cast<float>(delayTime));
    StopFlashing();
    root->SetActive(false);
}

void InGameWarninglUI::StopFlashing() {
    // No handles are kept, so the fades are found by their targets.
    Tween::KillAll(backImage.Life());
    Tween::KillAll(contentCG.Life());
}

} // namespace kelp

/*
 * Plays a loading bar that follows the clock, not the real progress of the ad. OnEnable resets the
 * time and the fill, and each frame then moves the dots and the bar until the fill reaches 1.
 */
#include "services/ads/ADLoadingDialog.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/numbers/ProgressBarFilled.h"

namespace kelp {

KELP_COMPONENT(ADLoadingDialog);

namespace {

constexpr int FramesPerDot = 30;
constexpr std::size_t MostDots = 3;

struct Stretch {
    float until; // seconds
    float speed; // fill a second
};
// Must ascend, since the first match wins. The fill is 0.68 after 4 seconds and 0.89 after 7, so
// it is full at about 9.75.
constexpr Stretch Stretches[] = {{4, 0.17f}, {7, 0.07f}, {10, 0.04f}};
constexpr float LastSpeed = 0.01f;

} // namespace

void ADLoadingDialog::SetBarFillAll() {
    progressBar->Reset(1);
}

float ADLoadingDialog::GetProgressSpeed(float seconds) {
    for (const Stretch& stretch : Stretches)
        if (seconds <= stretch.until) return stretch.speed;
    return LastSpeed;
}

void ADLoadingDialog::OnEnable() {
    timeSum = 0;
    progressValue = 0;
    progressBar->Reset(0);
    showAnim = true;
}

void ADLoadingDialog::OnFrame() {
    if (!showAnim) return;
    if (Time::FrameCount() % FramesPerDot == 0) AnimateText();
    AnimateBar();
}

void ADLoadingDialog::AnimateText() {
    const std::string text = loadingText->GetText() + ".";
    // Counts from the first dot to the end: a fourth dot gives 4, and the text starts over without
    // dots.
    loadingText->SetText(text.size() - text.find('.') > MostDots ? LocalizationManager::GetTextByTag("loading") : text);
}

void ADLoadingDialog::AnimateBar() {
    // Tested before the fill advances, so the full bar stays for a frame before the screen closes.
    if (progressValue >= 1) {
        showAnim = false;
        return Deactivate();
    }
    timeSum += Time::Delta();
    progressValue = std::min(progressValue + GetProgressSpeed(timeSum) * Time::Delta(), 1.0f);
    progressBar->UpdateProgress(progressValue);
}

} // namespace kelp

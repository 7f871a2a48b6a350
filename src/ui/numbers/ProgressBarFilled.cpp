/*
 * Eases a fill towards a target at a steady speed and reports when it arrives and when it is full.
 * The base class keeps the target and does the frame step, while the subclasses read and write the
 * fill of an image or a slider.
 */
#include "ui/numbers/ProgressBarFilled.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"

namespace kelp {

KELP_COMPONENT(ProgressBarFilled);
KELP_COMPONENT(ProgressSliderBarFilled);

namespace {

// The tolerance is relative, about 0.000001 near 1, with a tiny floor so that two zeros still
// compare as equal.
bool IsAbout(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

} // namespace

void FillProgressBar::Reset(float percentage) {
    UpdateProgress(percentage);
    SetFill(percentage);
}

void FillProgressBar::UpdateProgress(float percentage) {
    // Repeating the target does not wake a bar that has finished, so its callbacks are not raised
    // again.
    if (percentage == _currentTargetPercentage) return;
    SetEnabled(true);
    _currentTargetPercentage = percentage;
}

// It switches off before the callbacks, so that a new target set by one of them is followed.
void FillProgressBar::OnFrame() {
    const float target = _currentTargetPercentage;
    const float before = CurrentPercentage();
    const float moved = MoveTowards(before, target, _barMoveSpeed * Time::Delta());
    SetFill(IsAbout(moved, target) ? target : moved); // or it could stop a hair short of full
    const bool isFull = CurrentPercentage() >= 1;
    // Arrival needs a move in this frame: after Reset the fill already stands at the target, so
    // OnProgressStop stays silent.
    const bool hasArrived = IsAbout(CurrentPercentage(), target) && !IsAbout(before, target);
    if (isFull || hasArrived) SetEnabled(false);
    // Easing to a target of 1 raises both callbacks in the same frame, this one first.
    if (isFull) Invoke(OnProgressOver);
    if (hasArrived) Invoke(OnProgressStop);
}

float ProgressBarFilled::CurrentPercentage() const {
    return _rectBar->FillAmount();
}

void ProgressBarFilled::SetFill(float fill) {
    _rectBar->SetFillAmount(fill);
}

float ProgressSliderBarFilled::CurrentPercentage() const {
    return _sliderBar->Value();
}

void ProgressSliderBarFilled::SetFill(float fill) {
    _sliderBar->SetValue(fill);
}

} // namespace kelp

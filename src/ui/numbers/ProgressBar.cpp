/*
 * Turns a percentage into a length along one axis of a rectangle, and moves the rectangle there at
 * a steady speed. Subclasses supply the axis and both end lengths.
 */
#include "ui/numbers/ProgressBar.h"

#include "engine/scene/UiRect.h"

namespace kelp {

KELP_COMPONENT(ProgressBar);
KELP_COMPONENT(ProgressBarVertical);

constexpr float FullTolerance = 0.1f; // canvas units

void SizedProgressBar::Reset(float percentage) {
    UpdateProgress(percentage);
    SetLength(targetLength);
}

void SizedProgressBar::UpdateProgress(float percentage) {
    const Extent extent = GetExtent();
    // From 20 empty to 120 full, 0.5 gives 20 + 100 * 0.5 = 70.
    targetLength = extent.empty + (extent.full - extent.empty) * percentage;
}

float SizedProgressBar::CurrentPercentage() const {
    const Extent extent = GetExtent();
    // Reads the drawn length, so it trails the target during easing. The two end lengths must
    // differ.
    return (CurrentLength() - extent.empty) / (extent.full - extent.empty);
}

void SizedProgressBar::OnFrame() {
    SetLength(MoveTowards(CurrentLength(), targetLength, _barMoveSpeed * Time::Delta()));
    // A bar resting at a partial target stays enabled and returns here each frame.
    if (std::abs(GetExtent().full - CurrentLength()) > FullTolerance) return;
    Invoke(OnProgressOver);
    SetEnabled(false);
}

float SizedProgressBar::CurrentLength() const {
    return _rectBar->Size()[GetExtent().axis];
}

void SizedProgressBar::SetLength(float length) {
    Vec2 size = _rectBar->Size();
    size[GetExtent().axis] = length;
    _rectBar->SetSize(size);
}

} // namespace kelp

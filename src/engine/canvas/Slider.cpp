/*
 * Turns a touch along the track into a value, and the value into the look of the handle and fill.
 * Presses and drags both go through MoveTo to SetValue, which raises the event only if the rounded
 * and clamped value differs from the old one.
 */
#include "engine/canvas/Slider.h"

#include "engine/canvas/Image.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(Slider);

namespace {

void SetAnchorsAlong(UiRect& rect, Axis axis, float from, float to) {
    Vec2 min = rect.AnchorMin(), max = rect.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchors(min, max);
}

} // namespace

Slider::Slider() {
    greyWhenLocked = false;
    pressScale = 1;
}

void Slider::SetValue(float newValue) {
    const float old = value;
    SetValueSilently(newValue);
    if (value != old) OnValueChange.Raise(value);
}

void Slider::SetValueSilently(float newValue) {
    // Rounding comes before clamping, so a fractional limit holds: with a maximum of 2.5, 2.6
    // rounds to 3 and ends at 2.5.
    value = std::max(minValue, std::min(wholeNumbers ? std::round(newValue) : newValue, maxValue));
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
}

float Slider::Fraction() const {
    // An empty range counts as 0, which avoids dividing by zero.
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    MoveTo(event.position);
}

void Slider::MoveTo(Vec2 screenPoint) {
    const Axis axis = vertical ? AxisY : AxisX;
    const UiRect& track = handle ? handle->Parent()->GetRect() : GetRect();
    if (!IsInteractable() || track.Size()[axis] <= 0) return;
    const float along = (ScreenToLocal(track, screenPoint) - track.LocalRect().Min())[axis];
    // A point 50 along a track of 200 gives 0.25, or 2.5 in a range from 0 to 10. Points beyond
    // the track are clamped in SetValue.
    SetValue(Lerp(minValue, maxValue, along / track.Size()[axis]));
}

void Slider::ShowValue() {
    const Axis axis = vertical ? AxisY : AxisX;
    // Both anchors meet at the fraction, so the handle is placed and not stretched.
    if (handle) SetAnchorsAlong(*handle, axis, Fraction(), Fraction());
    if (!fill) return;
    if (Image* image = fill->Object().Find<Image>(); image && image->fill != ImageFill::None)
        image->SetFillAmount(Fraction());
    else
        SetAnchorsAlong(*fill, axis, 0, Fraction());
}

} // namespace kelp

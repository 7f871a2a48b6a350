#pragma once

#include "engine/canvas/Button.h"

namespace kelp {

/// A value in a range, shown from left to right or from the bottom up. With `interactable` off it is a progress bar.
class Slider : public Control, public DragHandler {
public:
    KELP_FIELDS_FROM(Control, value, minValue, maxValue, wholeNumbers, vertical, fill, handle)

    Slider();

    float Value() const { return value; }
    /// Clamped to the range.
    void SetValue(float newValue);
    /// Raises no event.
    void SetValueSilently(float newValue);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    /// From 0 at the minimum to 1 at the maximum.
    float Fraction() const;

    bool IsPassive() const override { return !IsInteractable(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }

    Event<float> OnValueChange;

protected:
    void OnEnable() override { SetValueSilently(value); }

private:
    void MoveTo(Vec2 screenPoint);
    void ShowValue();

    float value = 0, minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    Ref<UiRect> fill;   // a filled Image gets the fraction; anything else is stretched over that share of its parent
    Ref<UiRect> handle; // moves along its parent
};

} // namespace kelp

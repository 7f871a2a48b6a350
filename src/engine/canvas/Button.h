#pragma once

#include "engine/canvas/CanvasPart.h"
#include "engine/canvas/Pointer.h"

namespace kelp {

/// What buttons, toggles and sliders share: they can be locked, and show it when they are held.
/// Pressing in and greying are only drawn: transforms and colours stay as they are.
class Control : public CanvasPart, public PointerHandler {
public:
    KELP_FIELDS(interactable, greyWhenLocked, pressScale, touchPadding)

    /// False also while a CanvasGroup above it is locked.
    bool IsInteractable() const;
    void SetInteractable(bool isInteractable) { interactable = isInteractable; }
    bool IsPressed() const { return pressed; }

    void AffectLook(CanvasState& state) const override;
    bool Catches(Vec2 point) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool greyWhenLocked = true;
    float pressScale = 0.93f; // 1 for a control that does not move, such as a backdrop
    float touchPadding = 0;   // by how much it takes touches beyond its rectangle

private:
    /// From 0 at rest to 1 when fully pressed in.
    float PressDepth() const;

    bool interactable = true;
    bool pressed = false;
    std::optional<double> pressChangeTime; // real seconds
};

/// A control that is clicked.
class Button : public Control {
public:
    /// Raised for a click on any button or toggle, before its own event.
    static Event<Ref<Control>>& OnAnyClick();

    /// Acts as if it were clicked, unless it is inactive or locked.
    void Click();
    void OnPointerClick(const PointerEvent& /*event*/) override { Click(); }

    Event<> OnClick;
};

} // namespace kelp

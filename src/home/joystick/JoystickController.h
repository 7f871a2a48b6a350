#pragma once

#include "engine/canvas/Pointer.h"

namespace kelp {

class Image;

/// The floating joystick: its ring appears under the finger, and the knob's offset steers through JoystickSystem.
/// The ring's object is active only from a touch until it has faded out again.
class JoystickController : public Component, public PointerHandler, public DragHandler {
public:
    KELP_FIELDS(_joystickController, _joystickBg, _joystick, _joystickImage, _joystickBgImage, _joystickTransparency,
                fullSpeedTravel)

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowRingAt(Vec2 screenPoint);
    void HideRing();
    void FadeTo(float alpha);

    Ref<UiRect> _joystickController; // the touch zone
    Ref<UiRect> _joystickBg;         // the ring
    Ref<UiRect> _joystick;           // the knob, a child of the ring
    Ref<Image> _joystickImage;
    Ref<Image> _joystickBgImage;
    float _joystickTransparency = 0.9f; // the alpha while touched
    float fullSpeedTravel = 100;        // canvas units from the ring's centre

    bool isRingShown = false;
};

} // namespace kelp

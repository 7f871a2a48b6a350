#pragma once

#include "engine/canvas/Button.h"

namespace kelp {

/// Keeps at most one of the toggles under it on.
class ExclusiveToggles : public Component {
public:
    KELP_FIELDS(allowNone)

    bool allowNone = false; // whether a click can turn off the one that is on
};

/// A control that each click turns on or off.
class Toggle : public Control {
public:
    KELP_FIELDS_FROM(Control, isOn, whenOn, whenOff)

    bool IsOn() const { return isOn; }
    void SetOn(bool on) { Change(on, true); }
    /// Raises no event.
    void SetOnSilently(bool on) { Change(on, false); }
    void OnPointerClick(const PointerEvent& event) override;

    Event<bool> OnValueChange;

protected:
    void OnEnable() override { ShowState(); }

private:
    void Change(bool on, bool notify);
    void ShowState();

    bool isOn = false;
    Ref<SceneObject> whenOn, whenOff; // each is active only in that state
};

} // namespace kelp

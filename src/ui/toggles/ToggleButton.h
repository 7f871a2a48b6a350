#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class Button;

/// A button that is on or off, and shows one of two objects accordingly.
class ToggleButton : public Component {
public:
    KELP_FIELDS(_button, _onObject, _offObject, _canCancel, _isOn)

    bool IsOn() const { return _isOn; }
    /// Raises OnChange if that is a change.
    void SetIsOn(bool isOn);
    /// Sets the state without telling anyone.
    void Reset(bool isOn);
    void SetObjectState();
    void ClickButton() { SetIsOn(!_canCancel || !_isOn); }

    Event<bool, Ref<ToggleButton>> OnChange;

private:
    void OnEnable() override;

    Ref<Button> _button;
    Ref<SceneObject> _onObject;
    Ref<SceneObject> _offObject;
    bool _canCancel = false; // whether a click can switch it off
    bool _isOn = false;
};

} // namespace kelp

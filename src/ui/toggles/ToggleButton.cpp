/*
 * A click or a SetIsOn call that changes the state goes through Reset first, so the two objects
 * already match when OnChange is raised.
 */
#include "ui/toggles/ToggleButton.h"

#include "engine/canvas/Button.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(ToggleButton);

void ToggleButton::OnEnable() {
    SetObjectState();
    WhileActive(_button->OnClick, [this] { ClickButton(); });
}

void ToggleButton::SetIsOn(bool isOn) {
    // Without _canCancel a click asks for on, so clicking a lit button ends here.
    if (isOn == _isOn) return;
    Reset(isOn);
    OnChange.Raise(isOn, this);
}

void ToggleButton::Reset(bool isOn) {
    _isOn = isOn;
    SetObjectState();
}

void ToggleButton::SetObjectState() {
    if (_onObject) _onObject->SetActive(_isOn);
    if (_offObject) _offObject->SetActive(!_isOn);
}

} // namespace kelp

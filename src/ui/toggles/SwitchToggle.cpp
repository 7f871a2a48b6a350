/*
 * Slides a knob and lets the rest of the switch follow. IsOn changes at once, but the images, and
 * after a click the event, wait for the knob to arrive. Init and ClickButton share SlideKnob and
 * differ in what they do on arrival.
 */
#include "ui/toggles/SwitchToggle.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace kelp {

KELP_COMPONENT(SwitchToggle);

void SwitchToggle::OnEnable() {
    WhileActive(_btnToggle->OnClick, [this] { ClickButton(); });
}

void SwitchToggle::Init(bool isOn) {
    IsOn = isOn;
    SlideKnob([this] { SetImageState(); });
}

void SwitchToggle::ClickButton() {
    IsOn = !IsOn;
    SlideKnob([this] {
        // The images change first, so listeners find the switch already showing its new state.
        SetImageState();
        OnValueChange.Raise(bool{IsOn});
    });
}

void SwitchToggle::SetImageState() {
    _onImage->Object().SetActive(IsOn);
    _offImage->Object().SetActive(!IsOn);
}

void SwitchToggle::SlideKnob(Action onArrival) {
    Tween::AnchoredMoveX(*_toggleToy, IsOn ? _onX : _offX, _moveDuration)
        .OwnedBy(this)
        .OnComplete(std::move(onArrival));
}

} // namespace kelp

#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class Button;
class Image;

/// A switch whose knob slides from side to side.
class SwitchToggle : public Component {
public:
    KELP_FIELDS(IsOn, _btnToggle, _toggleToy, _onImage, _offImage, _onX, _offX, _moveDuration)

    /// Slides to a state without telling anyone.
    void Init(bool isOn);
    void ClickButton();
    void SetImageState();

    /// Raised when the knob has arrived after a click.
    Event<bool> OnValueChange;
    bool IsOn = false;

private:
    void OnEnable() override;
    void SlideKnob(Action onArrival);

    Ref<Button> _btnToggle;
    Ref<UiRect> _toggleToy; // the knob
    Ref<Image> _onImage;
    Ref<Image> _offImage;
    float _onX = -1; // the knob's anchored x
    float _offX = 1;
    float _moveDuration = 0.5f; // seconds
};

} // namespace kelp

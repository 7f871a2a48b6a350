#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// Plays the tap sound when the button on its object is clicked.
class ButtonTapAuido : public Component {
public:
    void ClickButton();

private:
    void OnEnable() override;
};

/// Plays the tap sound when the toggle control on its object changes, either way.
class ToggleTapAudio : public Component {
public:
    void ClickButton(bool isOn);

private:
    void OnEnable() override;
};

} // namespace kelp

/*
 * Both components subscribe to the control on their own object each time they are enabled, and
 * answer its event with the same tap sound; the toggle's new value is passed on but ignored.
 */
#include "ui/toggles/TapAudio.h"

#include "core/audio/AudioClipHelper.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(ButtonTapAuido);
KELP_COMPONENT(ToggleTapAudio);

void ButtonTapAuido::OnEnable() {
    WhileActive(Object().Get<Button>().OnClick, [this] { ClickButton(); });
}

void ButtonTapAuido::ClickButton() {
    AudioClipHelper::Instance().PlayButtonTap();
}

void ToggleTapAudio::OnEnable() {
    WhileActive(Object().Get<Toggle>().OnValueChange, [this](bool isOn) { ClickButton(isOn); });
}

void ToggleTapAudio::ClickButton(bool /*isOn*/) {
    AudioClipHelper::Instance().PlayButtonTap();
}

} // namespace kelp

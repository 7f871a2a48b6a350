/*
 * Passes a toggle's change from the control through its CustomToggleButton, which adds itself, to
 * the group, which turns the button into its index. Subscriptions are made on enabling. The group
 * ignores switching off, so going from one toggle to another raises OnToggleChange once.
 */
#include "ui/toggles/CustomToggleGroup.h"

#include "engine/canvas/Toggle.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(CustomToggleButton);
KELP_COMPONENT(CustomToggleGroup);

void CustomToggleButton::OnEnable() {
    WhileActive(Object().Get<Toggle>().OnValueChange, [this](bool isOn) { ToggleValueChanged(isOn); });
}

void CustomToggleButton::Selected() {
    Object().Get<Toggle>().SetOn(true);
}

void CustomToggleGroup::OnEnable() {
    for (const auto& button : _buttons)
        WhileActive(button->OnChange, std::bind_front(&CustomToggleGroup::ToggleChange, this));
}

void CustomToggleGroup::ToggleChange(bool isOn, Ref<CustomToggleButton> button) {
    if (isOn) OnToggleChange.Raise(static_cast<int>(std::ranges::find(_buttons, button) - _buttons.begin()));
}

} // namespace kelp

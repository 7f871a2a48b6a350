/*
 * Follows each button's OnChange and, when one goes on, switches the others off before raising the
 * index.
 */
#include "ui/toggles/ToggleGroup.h"

namespace kelp {

KELP_COMPONENT(ToggleGroup);

void ToggleGroup::OnEnable() {
    for (const auto& button : _buttons)
        WhileActive(button->OnChange, std::bind_front(&ToggleGroup::ToggleChange, this));
}

void ToggleGroup::Init(int index) {
    for (int i = 0; i < std::ssize(_buttons); ++i) _buttons[i]->Reset(i == index);
}

void ToggleGroup::ToggleChange(bool isOn, Ref<ToggleButton> button) {
    // SwithOtherOff makes the others raise false, which comes back here and must go no further.
    if (!isOn) return;
    SwithOtherOff(button);
    OnToggleChange.Raise(static_cast<int>(std::ranges::find(_buttons, button) - _buttons.begin()));
}

void ToggleGroup::SwithOtherOff(Ref<ToggleButton> onTarget) {
    // SetIsOn raises events, and a listener calling AddToggle would invalidate iterators into
    // _buttons, hence the copy.
    for (const auto& button : std::vector(_buttons))
        if (button != onTarget) button->SetIsOn(false);
}

} // namespace kelp

#pragma once

#include "ui/toggles/ToggleButton.h"

namespace kelp {

/// Toggle buttons of which one at most is on.
class ToggleGroup : public Component {
public:
    KELP_FIELDS(_buttons)

    /// Switches this button on and the others off, without telling anyone.
    void Init(int index);
    /// The group hears the new button only from the next time it is enabled.
    void AddToggle(Ref<ToggleButton> button) { _buttons.push_back(button); }
    void ToggleChange(bool isOn, Ref<ToggleButton> button);
    void SwithOtherOff(Ref<ToggleButton> onTarget);

    /// With the index of the button that was switched on.
    Event<int> OnToggleChange;

private:
    void OnEnable() override;

    std::vector<Ref<ToggleButton>> _buttons;
};

} // namespace kelp

#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// Passes on the changes of the toggle control on its object, saying whose they are.
class CustomToggleButton : public Component {
public:
    /// Switches the control on.
    void Selected();
    void ToggleValueChanged(bool isOn) { OnChange.Raise(isOn, this); }

    Event<bool, Ref<CustomToggleButton>> OnChange;

private:
    void OnEnable() override;
};

/// Tells by index which of some toggle controls was switched on. The controls themselves keep each other off.
class CustomToggleGroup : public Component {
public:
    KELP_FIELDS(_buttons)

    void SelectToggle(int index) { _buttons.at(index)->Selected(); }
    void ToggleChange(bool isOn, Ref<CustomToggleButton> button);

    Event<int> OnToggleChange;

private:
    void OnEnable() override;

    std::vector<Ref<CustomToggleButton>> _buttons;
};

} // namespace kelp

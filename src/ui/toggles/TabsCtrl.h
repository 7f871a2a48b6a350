#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class Button;

/// Stands beside a TabOption, for a subclass that wants to hear of the tab's changes.
class TabObject : public Component {
public:
    /// Called for each of the tab's objects as it is shown or hidden.
    virtual void OnSelected() {}
};

/// One tab: its button, and the objects that show while it is the chosen one.
class TabOption : public Component {
public:
    KELP_FIELDS(selectBtn, selectObjects)

    void SetSelected(bool selected);

    Ref<Button> selectBtn;

private:
    std::vector<Ref<SceneObject>> selectObjects;
};

/// A tab bar that needs no code: of the TabOptions below it, one is chosen at a time.
class TabsCtrl : public Component {
public:
    KELP_FIELDS(selectedOption)

    /// Also sets the SwapObject of each tab that has one.
    void OnSelectOptionClicked(const TabOption& chosen);

private:
    void OnWake() override;

    Ref<TabOption> selectedOption; // at the start; the first tab when unset
    std::vector<Ref<TabOption>> selectOptions;
};

} // namespace kelp

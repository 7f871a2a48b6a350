/*
 * Gathers the TabOptions below the bar on waking and subscribes to their buttons. The opening
 * choice takes the same path as a click, which goes through all tabs, so each starts out properly
 * shown or hidden.
 */
#include "ui/toggles/TabsCtrl.h"

#include "engine/canvas/Button.h"
#include "engine/scene/SceneObject.h"
#include "ui/toggles/Swap.h"

namespace kelp {

KELP_COMPONENT(TabObject);
KELP_COMPONENT(TabOption);
KELP_COMPONENT(TabsCtrl);

void TabOption::SetSelected(bool selected) {
    for (const Ref<SceneObject>& object : selectObjects) {
        object->SetActive(selected);
        // Inside the loop, so a tab without objects does not call its listener.
        if (auto* listener = Object().Find<TabObject>()) listener->OnSelected();
    }
}

void TabsCtrl::OnWake() {
    for (TabOption* found : Object().FindAllInChildren<TabOption>()) {
        const Ref<TabOption> option = selectOptions.emplace_back(found);
        option->selectBtn->OnClick.Subscribe(this, [this, option] { OnSelectOptionClicked(*option); });
    }
    if (!selectOptions.empty()) OnSelectOptionClicked(selectedOption ? *selectedOption : *selectOptions.front());
}

void TabsCtrl::OnSelectOptionClicked(const TabOption& chosen) {
    for (const Ref<TabOption>& option : selectOptions) {
        // Tabs are told apart by address; clicking the chosen one again repeats all the calls.
        const bool isChosen = option.Get() == &chosen;
        option->SetSelected(isChosen);
        if (auto* swap = option->Object().Find<SwapObject>()) swap->Set(isChosen);
    }
}

} // namespace kelp

/*
 * Flips a toggle on a click and, when it turns on, turns off the others that have the same nearest
 * ExclusiveToggles.
 */
#include "engine/canvas/Toggle.h"

#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(ExclusiveToggles);
KELP_COMPONENT(Toggle);

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    Button::OnAnyClick().Raise(this);
    const auto* group = Object().FindInParents<ExclusiveToggles>();
    if (!isOn || !group || group->allowNone) SetOn(!isOn);
}

void Toggle::Change(bool on, bool notify) {
    // Stopping when nothing changes keeps repeated calls from raising events. The others are
    // switched before this one's event, so its listeners find the group settled.
    if (std::exchange(isOn, on) == on) return;
    if (const auto* group = Object().FindInParents<ExclusiveToggles>(); group && on) {
        for (Toggle* other : group->Object().FindAllInChildren<Toggle>(Search::IncludeInactive))
            if (other != this && other->Object().FindInParents<ExclusiveToggles>() == group)
                other->Change(false, notify);
    }
    ShowState();
    if (notify) OnValueChange.Raise(on);
}

void Toggle::ShowState() {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

} // namespace kelp

/*
 * Records the real time of a control's last press or release and works out the drawn depth from it
 * on demand, so no update step is needed.
 */
#include "engine/canvas/Button.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(Button);

namespace {

constexpr float PressSeconds = 0.05f;
constexpr float ReleaseSeconds = 0.12f;

struct AnyClick {
    Event<Ref<Control>> event;
};

} // namespace

bool Control::IsInteractable() const {
    // The walk starts at the control's own object. One locked group at any level is enough, and
    // disabled groups are passed over.
    for (const Transform* at = &GetTransform(); at; at = at->Parent())
        if (const auto* group = at->Object().Find<CanvasGroup>(); group && group->IsEnabled() && !group->interactable)
            return false;
    return interactable;
}

float Control::PressDepth() const {
    if (!pressChangeTime) return 0;
    const auto elapsed = static_cast<float>(Time::RealNow() - *pressChangeTime);
    // Held for 0.025 s this gives 0.5, and from 0.05 s on it stays at 1; 0.03 s after release it
    // gives 1 - 0.25 = 0.75.
    return Clamp01(pressed ? elapsed / PressSeconds : 1 - elapsed / ReleaseSeconds);
}

void Control::AffectLook(CanvasState& state) const {
    state.greyed |= greyWhenLocked && !interactable;
    const float scale = Lerp(1.0f, pressScale, PressDepth());
    if (scale == 1) return;
    const Vec3 middle = GetRect().PointToWorld(Vec3(GetRect().LocalRect().Center(), 0));
    // Applied from right to left: the middle moves to the origin, the scale acts, and the middle
    // moves back, so the control shrinks in place.
    state.worldToSpace = glm::translate(glm::scale(glm::translate(state.worldToSpace, middle), Vec3(scale)), -middle);
}

bool Control::Catches(Vec2 point) const {
    const Rect box = GetRect().LocalRect();
    return !IsPassive() && Rect::FromCorners(box.Min() - touchPadding, box.Max() + touchPadding).Contains(point);
}

void Control::OnPointerDown(const PointerEvent&) {
    pressed = IsInteractable();
    if (pressed) pressChangeTime = Time::RealNow();
}

void Control::OnPointerUp(const PointerEvent&) {
    // A release after a refused press leaves the time alone, so a locked control shows no release
    // motion.
    if (std::exchange(pressed, false)) pressChangeTime = Time::RealNow();
}

Event<Ref<Control>>& Button::OnAnyClick() {
    return PerRun<AnyClick>().event;
}

void Button::Click() {
    // Tested again here, because the control may have been locked or switched off since it was
    // pressed.
    if (!IsActive() || !IsInteractable()) return;
    OnAnyClick().Raise(this);
    OnClick.Raise();
}

} // namespace kelp

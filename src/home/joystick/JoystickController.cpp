#include "home/joystick/JoystickController.h"

#include "engine/canvas/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "home/joystick/JoystickSystem.h"

namespace kelp {

KELP_COMPONENT(JoystickController);

namespace {

constexpr float KnobReach = 100; // canvas units
constexpr float FadeSeconds = 0.5f;

JoystickSystem& Stick() {
    return GetSystem<JoystickSystem>();
}

Vec2 ClampLength(Vec2 vector, float longest) {
    return Length(vector) > longest ? Normalized(vector) * longest : vector;
}

} // namespace

void JoystickController::OnEnable() {
    // The lifting of the finger goes unheard while the stick is locked.
    WhileActive(Stick().OnStateChanged, [this](JoystickState state) {
        if (state == JoystickState::Pause) HideRing();
    });
}

// The model outlives the scene, and a finger that is still down must not steer the next one.
void JoystickController::OnDisable() {
    if (!isRingShown) return;
    Stick().Model.direction = Vec2(0);
    Stick().Model.joystickState = JoystickState::Idle;
}

void JoystickController::OnPointerDown(const PointerEvent& event) {
    if (Stick().IsPaused()) return;
    ShowRingAt(event.position);
    Stick().EnterState(JoystickState::Press);
}

void JoystickController::OnDrag(const PointerEvent& event) {
    if (Stick().IsPaused()) return;
    if (!isRingShown) ShowRingAt(event.pressPosition); // the finger stayed down through a lock
    const Vec2 offset = ClampLength(ScreenToLocal(*_joystickBg, event.position), KnobReach);
    _joystick->SetLocalPosition({offset, 0});
    Stick().Model.direction = ClampLength(offset / fullSpeedTravel, 1);
    Stick().EnterState(JoystickState::Drag);
}

void JoystickController::OnEndDrag(const PointerEvent& event) {
    Stick().Model.direction = Vec2(0);
    OnPointerUp(event);
}

void JoystickController::OnPointerUp(const PointerEvent& /*event*/) {
    if (Stick().IsPaused()) return;
    HideRing();
    Stick().EnterState(JoystickState::Idle);
}

void JoystickController::ShowRingAt(Vec2 screenPoint) {
    isRingShown = true;
    _joystickBg->Object().SetActive(true);
    _joystickBg->SetLocalPosition({ScreenToLocal(*_joystickController, screenPoint), 0});
    FadeTo(_joystickTransparency);
}

void JoystickController::HideRing() {
    if (!std::exchange(isRingShown, false)) return;
    _joystick->SetLocalPosition(Vec3(0));
    FadeTo(0);
}

void JoystickController::FadeTo(float alpha) {
    Tween::KillAll(this);
    Tween::Sequence(this)
        .Append(Tween::Fade(*_joystickImage, alpha, FadeSeconds))
        .Join(Tween::Fade(*_joystickBgImage, alpha, FadeSeconds))
        .RealTime() // a fight may stand still under it
        .OnComplete([this] { _joystickBg->Object().SetActive(isRingShown); });
}

} // namespace kelp

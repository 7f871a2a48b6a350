/*
 * Collects what the window or a script queues between frames and releases it in one step, so that
 * queries within a frame agree. BeginFrame swaps the queues out and hands the touch events to
 * Apply, which keeps those that fit the fingers now down. Held keys skip the queues.
 */
#include "engine/device/Input.h"

#include <utility>

#include "engine/base/Clock.h"

namespace kelp {

void Input::CancelTouches() {
    // Queue appends to queuedEvents, so the second loop walks a copy. It catches fingers whose
    // Began still waits and which touches does not yet list.
    const std::vector<TouchEvent> pending = queuedEvents;
    for (const Touch& touch : touches) Queue({TouchPhase::Cancelled, touch.finger, touch.position});
    for (const TouchEvent& event : pending)
        if (event.phase == TouchPhase::Began) Queue({TouchPhase::Cancelled, event.finger, event.position});
}

void Input::SetKeyHeld(const std::string& key, bool isHeld) {
    if (isHeld)
        heldKeys.insert(key);
    else
        heldKeys.erase(key);
}

void Input::BeginFrame() {
    typedText = std::exchange(queuedText, {});
    keys = std::exchange(queuedKeys, {});
    wheel = std::exchange(queuedWheel, 0.0f);
    if (!queuedEvents.empty()) hoverPosition = queuedEvents.back().position;
    events.clear();
    for (Touch& touch : touches) touch.movement = Vec2(0);
    for (const TouchEvent& event : std::exchange(queuedEvents, {}))
        if (Apply(event)) events.push_back(event);
    if (!touches.empty() || !events.empty()) lastTouchTime = Time::RealNow();
}

bool Input::Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    const bool isDown = touch != touches.end();
    // A finger must be up to begin and down for anything else, so a repeated Began or a second
    // Cancelled is dropped.
    if (isDown == (event.phase == TouchPhase::Began)) return false;
    if (event.phase == TouchPhase::Began) {
        touches.push_back({event.finger, event.position});
    } else if (event.phase == TouchPhase::Moved) {
        // Several moves in a frame add up: from x 10 to 13 to 18 gives a movement of 8.
        touch->movement += event.position - touch->position;
        touch->position = event.position;
    } else {
        touches.erase(touch);
    }
    lastPosition = event.position;
    return true;
}

bool Input::Happened(TouchPhase phase) const {
    return std::ranges::find(events, phase, &TouchEvent::phase) != events.end();
}

bool Input::WasKeyPressed(std::string_view key) const {
    return std::ranges::find(keys, key) != keys.end();
}

} // namespace kelp

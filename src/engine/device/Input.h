#pragma once

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/RunState.h"

namespace kelp {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One thing that a finger, or the mouse, did.
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    int finger = 0;
    Vec2 position{0}; // pixels from the bottom left
};

/// A finger that is down.
struct Touch {
    int finger = 0;
    Vec2 position{0}; // pixels from the bottom left
    Vec2 movement{0}; // in this frame
};

/// The player's input. The window or a script queues it; the next frame sees it.
class Input {
public:
    static Input& Current() { return PerRun<Input>(); }

    void Queue(const TouchEvent& event) { queuedEvents.push_back(event); }
    /// Keys go by name, such as "Escape", "Return" or "A".
    void QueueKey(std::string key) { queuedKeys.push_back(std::move(key)); }
    /// Counts at once, and until the key is let go.
    void SetKeyHeld(const std::string& key, bool isHeld);
    /// What the keyboard wrote, as UTF-8.
    void QueueText(std::string_view text) { queuedText += text; }
    /// Notches of the mouse wheel; positive is away from the player.
    void QueueWheel(float notches) { queuedWheel += notches; }
    /// Lifts every finger without a tap, as when the window loses the focus.
    void CancelTouches();
    /// Called by the engine as a frame begins.
    void BeginFrame();

    /// This frame's events in order. Only a finger that is down moves, ends or is cancelled.
    const std::vector<TouchEvent>& Events() const { return events; }
    const std::vector<Touch>& Touches() const { return touches; }
    bool Happened(TouchPhase phase) const;
    /// Where a finger was last seen.
    Vec2 LastPosition() const { return lastPosition; }
    /// Where the mouse was last seen, with its button down or not.
    Vec2 HoverPosition() const { return hoverPosition; }
    /// The real time (Time::RealNow) of the last frame in which a finger was down or lifted; -infinity before the
    /// first touch of the run.
    double LastTouchTime() const { return lastTouchTime; }
    float WheelNotches() const { return wheel; }
    bool WasKeyPressed(std::string_view key) const;
    bool IsKeyHeld(std::string_view key) const { return heldKeys.contains(key); }
    const std::string& TypedText() const { return typedText; }

private:
    bool Apply(const TouchEvent& event);

    std::vector<TouchEvent> queuedEvents;
    std::vector<TouchEvent> events;
    std::vector<Touch> touches;
    std::vector<std::string> queuedKeys;
    std::vector<std::string> keys;
    std::set<std::string, std::less<>> heldKeys;
    std::string queuedText, typedText;
    Vec2 lastPosition{0};
    Vec2 hoverPosition{0};
    double lastTouchTime = -std::numeric_limits<double>::infinity();
    float queuedWheel = 0, wheel = 0;
};

} // namespace kelp

#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace kelp {

struct TouchEvent;

/// What a finger, or the mouse, is doing. Points are screen pixels from the bottom left.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};          // since the last event; as a drag begins, since the press
    bool cancelled = false; // the touch was taken away rather than lifted
};

/// For a component that is pressed. Its whole rectangle takes touches, with or without a graphic, and so do the
/// graphics under it. Every down is followed by an up, even if the component has become inactive.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After the up, if the finger was lifted over the object and dragged nothing.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PointerHandler() = default;
};

/// For a component that is dragged; it takes touches like a PointerHandler. Every begin is followed by an end.
class DragHandler {
public:
    /// A finger came down that may go on to drag.
    virtual void OnDragPossible(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// The mouse wheel turned over it. False passes the turn on to the handlers above.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    ~DragHandler() = default;
};

/// Hands each touch to the top-most object under it, or to the nearest one above that has a handler.
/// An object that one finger holds ignores the others.
class Pointer {
public:
    static Pointer& Current() { return PerRun<Pointer>(); }
    Pointer();

    /// The top-most object that takes a touch at this screen point, or null.
    static SceneObject* HitTest(Vec2 screenPoint);
    /// The object whose PointerHandler a touch at this point would reach, or null.
    static SceneObject* PressTargetAt(Vec2 screenPoint);
    /// Whether a canvas or a debug window lies under the point where a finger was last seen.
    static bool IsOverInterface();

    /// While set, a touch that begins where this returns true reaches no canvas; for debug windows.
    std::function<bool(Vec2 screenPoint)> swallows;

private:
    struct Press {
        PointerEvent event;
        Ref<SceneObject> pressed, dragged;
        std::vector<Ref<Component>> pressHandlers, dragHandlers;
        bool dragging = false;
    };

    void HandleInput();
    void HandleWheel() const;
    void Begin(const TouchEvent& touch);
    static void Move(Press& press, Vec2 position);
    static void End(const Press& press);
    /// Lets go of the handlers that have been switched off under the finger.
    static void ReleaseInactive(Press& press);
    bool IsHeld(const SceneObject* object) const;

    std::vector<Press> presses;
};

// These look through the camera of the canvas that the object is on.
/// The upright box around a rectangle, in screen pixels.
Rect ScreenRectOf(const UiRect& rect);
Vec2 LocalToScreen(const Transform& transform, Vec2 localPoint = Vec2(0));
/// Where a screen point meets the object's plane, in its own space; the origin if it is seen edge-on.
Vec2 ScreenToLocal(const Transform& transform, Vec2 screenPoint);

} // namespace kelp

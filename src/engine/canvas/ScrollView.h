#pragma once

#include "engine/canvas/Alignment.h"
#include "engine/canvas/Pointer.h"

namespace kelp {

/// What happens at the ends: the content springs back, stops dead, or goes on.
KELP_ENUM(ScrollMovement, Elastic, Clamped, Unrestricted);

/// Lets its content be dragged and flung within a viewport, which usually has a RectMask. It runs on real time.
class ScrollView : public Component, public DragHandler {
public:
    KELP_FIELDS(content, viewport, horizontal, vertical, movement, inertia, deceleration)

    /// The `viewport`, or else the content's parent.
    UiRect& Viewport() const;
    /// 0 shows the left or bottom end of the content, 1 the right or top end; outside that while overstretched.
    Vec2 NormalizedPosition() const;
    /// These lay the content out first, so they may follow filling a list, and stop the movement on their axis.
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(Axis axis, float position);
    void ScrollToTop() { SetNormalizedPosition(AxisY, 1); }
    void StopMovement() { velocity = Vec2(0); }
    /// Canvas units a second.
    Vec2 Velocity() const { return velocity; }
    bool IsBeingDragged() const { return dragged; }

    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// Only an upright list with ends follows the wheel: pages and carousels must be dragged to come to rest.
    bool OnWheel(float notches) override;

    /// With the normalised position, in a frame in which the content has moved.
    Event<Vec2> OnScroll;

    Ref<UiRect> content;
    Ref<UiRect> viewport;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    bool inertia = true;
    float deceleration = 0.1f; // the share of its speed that is left after a second

protected:
    /// A subclass that overrides these calls them too.
    void OnDisable() override;
    void OnLateFrame() override;

private:
    /// The anchored positions between which the content covers the viewport.
    struct Range {
        float min, max;
    };

    bool Scrolls(Axis axis) const { return axis == AxisX ? horizontal : vertical; }
    Range RangeOf(Axis axis) const;
    /// How far a position lies past the nearer end.
    float Excess(Axis axis, float position) const;
    void MoveContent(Axis axis, float position);
    void Coast(Axis axis, float seconds);

    Vec2 velocity{0};
    Vec2 lastPosition{0};
    Vec2 grabPoint{0}, grabPosition{0}; // of the finger and of the content, as the drag began
    bool dragged = false;
};

} // namespace kelp

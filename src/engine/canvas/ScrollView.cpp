/*
 * Moves the content by changing its anchored position, from drags, the wheel, code or its own
 * momentum. RangeOf finds the positions at which the content still covers the viewport, and Excess
 * measures how far past them a position lies. Drag events place the content directly, while
 * OnLateFrame measures its speed from the result. Once the finger is gone, the same method coasts
 * with that speed, and it raises OnScroll for a movement from whatever source.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/Layout.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(ScrollView);

namespace {

// A longer frame counts as this long, so a hitch does not throw the content far.
constexpr float LongestStep = 0.1f;   // seconds
constexpr float SpeedSmoothing = 20;  // how quickly the fling speed follows the finger's, per second
constexpr float RestSpeed = 10;       // units a second
constexpr float RestDistance = 0.5f;  // units
constexpr float SpringRate = 16;      // per second
constexpr float StretchShare = 0.55f; // of the finger's movement, at the start of a pull past the end
constexpr float WheelStep = 140;      // units a notch

/// How far the content gives for a pull past its end: ever less, and never a whole view.
float Stretch(float pull, float viewLength) {
    // In a view of 1000, a pull of 100 gives about 52 and a pull of 1000 about 355; the result
    // approaches the view's length but does not reach it.
    return viewLength > 0 ? pull * StretchShare / (1 + std::abs(pull) * StretchShare / viewLength) : 0;
}

} // namespace

UiRect& ScrollView::Viewport() const {
    // Without a viewport of its own, this needs content that is set and has a parent.
    return viewport ? *viewport : content->Parent()->GetRect();
}

ScrollView::Range ScrollView::RangeOf(Axis axis) const {
    const UiRect& view = Viewport();
    const Transform& parent = *content->Parent();
    // The viewport's box in the space of the content's parent, where the content's position is
    // measured.
    const Rect window = BoxAround(view.LocalRect(), [&](Vec2 corner) {
        return &view == &parent ? corner : Vec2(parent.PointToLocal(view.PointToWorld(Vec3(corner, 0))));
    });
    // Content that is smaller than the view rests with its pivot on the same point of the view.
    const float length = std::max(content->Size()[axis] * content->LocalScale()[axis], window.Size()[axis]);
    // The constant offset between the local and the anchored position, which turns limits in the
    // parent's space into anchored ones.
    const float anchor = content->LocalPosition()[axis] - content->AnchoredPosition()[axis];
    // Here the content's left or bottom edge meets the window's. With a window from 0 to 400,
    // content 1000 long, its pivot at the top and an anchor of 400, max is 600 and min is 0, which
    // shows the top.
    const float max = window.Min()[axis] + length * content->Pivot()[axis] - anchor;
    return {max - (length - window.Size()[axis]), max};
}

float ScrollView::Excess(Axis axis, float position) const {
    if (movement == ScrollMovement::Unrestricted) return 0;
    const Range range = RangeOf(axis);
    // Signed: in a range from 0 to 600, 650 gives 50 and -30 gives -30.
    return position - std::clamp(position, range.min, range.max);
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 normalized(0, 1); // where there is nothing to scroll
    for (const Axis axis : {AxisX, AxisY}) {
        const Range range = RangeOf(axis);
        // Also keeps the division away from a range of zero length.
        if (range.max - range.min > RestDistance)
            normalized[axis] = (range.max - content->AnchoredPosition()[axis]) / (range.max - range.min);
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (const Axis axis : {AxisX, AxisY})
        if (Scrolls(axis)) SetNormalizedPosition(axis, position[axis]);
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    // The range depends on the content's size, which a pending layout may still change.
    Layout::Flush();
    const Range range = RangeOf(axis);
    MoveContent(axis, range.max + (range.min - range.max) * position);
    velocity[axis] = 0;
}

void ScrollView::MoveContent(Axis axis, float position) {
    Vec2 anchored = content->AnchoredPosition();
    anchored[axis] = position;
    content->SetAnchoredPosition(anchored);
}

void ScrollView::OnDragPossible(const PointerEvent&) {
    // A finger that comes down stops a fling, even if it never drags.
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragged = true;
    // Measured from the press, so the way to the drag threshold is not lost, and in the viewport's
    // space, which stays still while the content moves.
    grabPoint = ScreenToLocal(Viewport(), event.pressPosition);
    grabPosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Being disabled ends the drag, and its grab points no longer count if more events arrive.
    if (!dragged) return;
    // Worked out from the start of the drag each time, so the stretch does not build up and the
    // content returns as the finger does.
    const Vec2 wanted = grabPosition + ScreenToLocal(Viewport(), event.position) - grabPoint;
    for (const Axis axis : {AxisX, AxisY}) {
        if (!Scrolls(axis)) continue;
        const float pull = Excess(axis, wanted[axis]);
        const float give = movement == ScrollMovement::Elastic ? Stretch(pull, Viewport().Size()[axis]) : 0;
        // Taking off the pull leaves the nearest end. With an end at 600 and a view of 400, a
        // wanted 700 becomes about 648 when elastic and 600 when clamped.
        MoveContent(axis, wanted[axis] - pull + give);
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    dragged = false;
    // Only the speed is cleared; elastic content past its end still springs back in Coast.
    if (event.cancelled || !inertia) StopMovement();
}

bool ScrollView::OnWheel(float notches) {
    if (!vertical || dragged || movement == ScrollMovement::Unrestricted) return false;
    const float wanted = content->AnchoredPosition().y - notches * WheelStep;
    // The wheel stops at the ends without stretching: from 100, one notch wants -40 and lands on a
    // minimum of 0.
    MoveContent(AxisY, wanted - Excess(AxisY, wanted));
    StopMovement();
    return true;
}

void ScrollView::OnDisable() {
    dragged = false;
    StopMovement();
}

void ScrollView::OnLateFrame() {
    const float seconds = std::min(Time::RealDelta(), LongestStep);
    if (!content || seconds <= 0) return;
    Layout::Flush();
    if (dragged) {
        const Vec2 speed = (content->AnchoredPosition() - lastPosition) / seconds;
        // Smoothed, so that one uneven frame does not decide the fling; at 60 frames a second the
        // speed moves about 28% of the way each frame. A finger that rests before lifting lets it
        // die down.
        velocity = Lerp(velocity, speed, 1 - std::exp(-SpeedSmoothing * seconds));
    } else {
        for (const Axis axis : {AxisX, AxisY})
            if (Scrolls(axis)) Coast(axis, seconds);
    }
    const Vec2 position = content->AnchoredPosition();
    if (std::exchange(lastPosition, position) != position) OnScroll.Raise(NormalizedPosition());
}

void ScrollView::Coast(Axis axis, float seconds) {
    float position = content->AnchoredPosition()[axis];
    float& speed = velocity[axis];
    const float excess = Excess(axis, position);
    if (excess != 0 && movement == ScrollMovement::Elastic) {
        // A critically damped spring, solved exactly so that any frame rate will do.
        const float push = (speed + SpringRate * excess) * seconds, decay = std::exp(-SpringRate * seconds);
        const float left = (excess + push) * decay;
        // Crossing the end counts as home, so the content stops there instead of swinging on.
        const bool isHome = left * excess <= 0 || std::abs(left) < RestDistance;
        // The speed that belongs to the same solution. From rest, 50 past the end, a 60th of a
        // second leaves about 48.5.
        speed = isHome ? 0 : (speed - SpringRate * push) * decay;
        return MoveContent(axis, position - excess + (isHome ? 0 : left));
    }
    // The power makes the slowing independent of the frame rate: at 0.1, half a second leaves
    // about 32%. Decay alone would never reach zero, hence the cut-off.
    speed = std::abs(speed) < RestSpeed ? 0 : speed * std::pow(deceleration, seconds);
    position += speed * seconds;
    // Elastic content may run past the end here; the spring takes over its speed in the next
    // frame.
    if (const float past = Excess(axis, position); past != 0 && movement == ScrollMovement::Clamped) {
        position -= past;
        speed = 0;
    }
    MoveContent(axis, position);
}

} // namespace kelp

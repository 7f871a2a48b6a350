/*
 * Turns the distance between the item's centre and the viewport's into a change of normalized
 * scroll position, and glides there on each axis by itself. Both centres are first brought into
 * the scroll view's local space, where they can be subtracted.
 */
#include "ui/scrolling/ScrollViewNevigation.h"

#include "engine/canvas/ScrollView.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace kelp {

KELP_COMPONENT(ScrollViewNevigation);

void ScrollViewNevigation::OnWake() {
    const auto childAt = [this](std::string_view path) {
        Transform* child = GetTransform().Find(path);
        return child ? child->AsRect() : nullptr;
    };
    if (!scrollRect) scrollRect = Object().Find<ScrollView>();
    if (!viewport) viewport = childAt("Viewport");
    if (!content) content = childAt("Viewport/Content");
}

void ScrollViewNevigation::Nevigate(const UiRect& item) {
    const auto centreOf = [this](const UiRect& rect) {
        return Vec2(scrollRect->GetTransform().PointToLocal(rect.PointToWorld(Vec3(rect.LocalRect().Center(), 0))));
    };
    const Vec2 offset = centreOf(*viewport) - centreOf(item);
    const Vec2 travel = content->Size() - viewport->Size();
    const Vec2 from = scrollRect->NormalizedPosition();
    for (const Axis axis : {AxisX, AxisY}) {
        // The content fits on this axis, so there is nothing to scroll and no valid divisor.
        if (travel[axis] <= 0) continue;
        constexpr float Seconds = 0.5f;
        // With a travel of 600, an item 150 right of the middle has offset -150 and raises the
        // position by 0.25.
        Tween::Value(*scrollRect, from[axis], Clamp01(from[axis] - offset[axis] / travel[axis]), Seconds,
                     [view = scrollRect, axis](float position) { view->SetNormalizedPosition(axis, position); });
    }
}

} // namespace kelp

/*
 * Sends a drag either to this view or to _parentScroll. The choice is made at the start and kept
 * to the end, so one view gets the whole drag.
 */
#include "ui/scrolling/SayChildScrollRect.h"

#include "engine/scene/UiRect.h"

namespace kelp {

KELP_COMPONENT(SayChildScrollRect);

void SayChildScrollRect::OnBeginDrag(const PointerEvent& event) {
    const Vec2 way = glm::abs(event.delta);
    // A tie goes to the parent; a vertical view keeps (2, -5).
    _isSelf = IsVertical ? way.x < way.y : way.x > way.y;
    _isSelf ? ScrollView::OnBeginDrag(event) : _parentScroll->OnBeginDrag(event);
}

void SayChildScrollRect::OnDrag(const PointerEvent& event) {
    _isSelf ? ScrollView::OnDrag(event) : _parentScroll->OnDrag(event);
}

void SayChildScrollRect::OnEndDrag(const PointerEvent& event) {
    _isSelf ? ScrollView::OnEndDrag(event) : _parentScroll->OnEndDrag(event);
}

} // namespace kelp

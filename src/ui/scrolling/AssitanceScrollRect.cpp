/*
 * Measures each drag by its start, end and time, and reports it when it ends. The base class still
 * does the scrolling.
 */
#include "ui/scrolling/AssitanceScrollRect.h"

#include "engine/scene/UiRect.h"

namespace kelp {

KELP_COMPONENT(AssitanceScrollRect);

bool AssitanceScrollRect::IsFast() const {
    constexpr float LongestFlickSeconds = 0.1f;
    constexpr float ShortestFlickPixels = 50;
    // A move of 60 pixels in 0.08 seconds is fast; one of 40 pixels, or one that takes 0.1
    // seconds, is not.
    return _holdTime < LongestFlickSeconds && std::abs(_endDragX - _startDragX) >= ShortestFlickPixels;
}

bool AssitanceScrollRect::CheckDragLong() const {
    return std::abs(_endDragX - _startDragX) > Viewport().Size().x / 2;
}

bool AssitanceScrollRect::CanDrag() const {
    const float position = NormalizedPosition().x;
    return position >= 0 && position <= 1;
}

void AssitanceScrollRect::OnBeginDrag(const PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    OnTouch.Raise();
    _startDragX = event.position.x;
}

void AssitanceScrollRect::OnDrag(const PointerEvent& event) {
    // Past an end the base class gets no drag, but the time still counts.
    if (CanDrag()) ScrollView::OnDrag(event);
    isDragging = true;
    _holdTime += Time::Delta();
}

void AssitanceScrollRect::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    _endDragX = event.position.x;
    // Raised before the reset, since IsFast reads _holdTime.
    OnSlideEnd.Raise(CheckSlideDirctionIsLeft(), CheckDragLong(), IsFast());
    isDragging = false;
    _holdTime = 0;
}

} // namespace kelp

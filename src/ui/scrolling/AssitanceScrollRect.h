#pragma once

#include "engine/canvas/ScrollView.h"

namespace kelp {

/// A scroll view that also tells what kind of sideways swipe each drag was.
class AssitanceScrollRect : public ScrollView {
public:
    bool IsDragging() const { return isDragging; }
    bool CheckSlideDirctionIsLeft() const { return _endDragX < _startDragX; }
    bool IsFast() const;
    /// Longer than half the viewport.
    bool CheckDragLong() const;
    /// False while the content is pulled past an end.
    bool CanDrag() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// With whether the swipe went left, was long, and was fast.
    Event<bool, bool, bool> OnSlideEnd;
    Event<> OnTouch;

private:
    bool isDragging = false;
    float _startDragX = 0, _endDragX = 0; // screen pixels
    float _holdTime = 0;                  // seconds in which the finger moved
};

} // namespace kelp

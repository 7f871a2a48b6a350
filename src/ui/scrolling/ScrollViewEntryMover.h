#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class ScrollView;

/// Lets one entry of a vertical list climb over the one above it. Meanwhile it floats in the viewport, and two
/// spacers in the list close the gap it left and open the one it goes to.
class ScrollViewEntryMover : public Component {
public:
    KELP_FIELDS(_moveSpeed, _moveTarget, _viewPort, _content, _rect)

    void SetMoveTarget(Ref<UiRect> entry) { _moveTarget = entry; }
    /// Does nothing for the first entry, or during a move.
    void MoveTargetUp();
    /// Ends a move at once, in the new place and without OnUp.
    void StopMove();
    /// Scrolls up by the height of the entry.
    void ScrollUp();
    /// Scrolls up, never down, towards the entry.
    void SetTargetUpToCenter();
    /// Scrolls at once by the length of list that lies below the entry.
    void SetTargetToBottom();

    /// With the entry that was passed and the one that moved.
    Event<Ref<UiRect>, Ref<UiRect>> OnUp;

private:
    void OnFrame() override;

    bool IsMoving() const;
    void InsertSpacer(Ref<UiRect>& spacer, const char* name, int index, float height);

    float _moveSpeed = 300; // canvas units a second
    Ref<UiRect> _moveTarget;
    Ref<UiRect> _viewPort;
    Ref<UiRect> _content;
    Ref<ScrollView> _rect;

    Ref<UiRect> _rectTargetLocator, _rectOriginLocator;
    int startFrame = 0;
    float _targetHeight = 0;
    float _originY = 0;
};

} // namespace kelp

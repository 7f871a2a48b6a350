#pragma once

#include "engine/scene/Component.h"

namespace kelp {

KELP_ENUM(ScrollDir, Horizontal, Vertical);

/// Makes the scroll view on its object snap: after a drag the nearest child glides to the middle, where it is
/// shown larger than the others.
class ScrollViewCenterOnChild : public Component {
public:
    KELP_FIELDS(Dir, ToCenterTime, CenterScale, UnCenterScale)

    /// Measures the children, so call it once they are there. The callback gets the index each drag ends on.
    void Init(std::function<void(int)> dragEndAction);
    /// Leaves the children's scales as they are.
    void MoveToTarget(int index);
    /// Null when no child is centred.
    SceneObject* CurCenterChildItem() const;
    void SetCellScale();
    float GetChildItemWidth(int i) const;
    float GetChildItemHeight(int i) const;

    ScrollDir Dir = ScrollDir::Horizontal;
    float ToCenterTime = 0.5f; // seconds
    float CenterScale = 1;
    float UnCenterScale = 0.9f;
};

} // namespace kelp

#pragma once

#include "engine/canvas/Alignment.h"
#include "engine/canvas/Pointer.h"

namespace kelp {

class LayoutGroup;
class ScrollView;

KELP_ENUM(ScrollDir, Horizontal, Vertical);

/// Makes the scroll view on its object snap: after a drag the nearest child glides to the middle, where it is
/// shown larger than the others. The content is anchored Left or Top, and its layout starts there without padding.
class ScrollViewCenterOnChild : public Component, public DragHandler {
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

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    ScrollDir Dir = ScrollDir::Horizontal;
    float ToCenterTime = 0.5f; // seconds
    float CenterScale = 1;
    float UnCenterScale = 0.9f;
    std::function<void(int)> OnDragEnd;

private:
    static constexpr int NoChild = -1;

    Axis Along() const { return Dir == ScrollDir::Horizontal ? AxisX : AxisY; }
    void MeasureChildren(const LayoutGroup* layout);
    /// Makes the child nearest to the middle the centred one, and returns the position that centres it.
    float FindClosestChildPos();
    void GlideTo(float position);

    Ref<ScrollView> _scrollView;
    Ref<UiRect> _content;
    std::vector<float> _childrenPos; // the content's anchored position that centres each child
    int _curCenterChildIndex = NoChild;
};

} // namespace kelp

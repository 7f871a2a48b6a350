#pragma once

#include "engine/scene/Transform.h"

namespace kelp {

/// The transform of an interface object: a rectangle anchored in its parent's.
///
/// The anchors are two points in the parent's rectangle, from (0, 0) bottom left to (1, 1). The rectangle is as
/// large as the box between them plus the size delta. The pivot is the point of the rectangle that is its position;
/// the anchored position leads to it from the same point of the anchors' box. Sizes and positions are always up to
/// date: a change reaches the children inside the call.
class UiRect : public Transform {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 newPivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 delta);

    /// From the lower left anchor to the lower left corner, and likewise for the upper right.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return size; }
    /// Gives the rectangle this size whatever its anchors.
    void SetSize(Vec2 newSize) { SetSizeDelta(newSize - AnchorBox().Size()); }
    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

    void SetLocalPosition(Vec3 position) override;
    UiRect* AsRect() override { return this; }

    /// Reads the "rect" of an object in a data file.
    void ReadPlacement(const DataReader& reader);

private:
    void FollowParent() override { Place(); }
    void CopyPlacement(const Transform& original) override;
    Rect AnchorBox() const;
    void Place(bool pivotChanged = false);

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};
    Vec2 size{100};
};

} // namespace kelp

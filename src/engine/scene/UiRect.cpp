/*
 * Works out a rectangle's position and size from its anchors, pivot, anchored position and size
 * delta. The setters store their values and end in Place, which recomputes the result and, if the
 * size or pivot changed, places the children too, so a change runs down the tree until a rectangle
 * keeps its size. SetLocalPosition goes the other way and derives the anchored position from a
 * given place.
 */
#include "engine/scene/UiRect.h"

#include "engine/scene/SceneObject.h"

namespace kelp {
namespace {

KELP_ENUM(Anchor, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);
KELP_ENUM(Stretch, None, Width, Height, Both);

/// A rectangle as data gives it; see docs/architecture.md.
struct Placement {
    KELP_FIELDS(anchor, stretch, anchorMin, anchorMax, pivot, pos, size, margins)

    Anchor anchor = Anchor::Center;
    Stretch stretch = Stretch::None;
    std::optional<Vec2> anchorMin, anchorMax, pivot, size;
    Vec2 pos{0};
    Vec4 margins{0}; // left, top, right, bottom
};

} // namespace

void UiRect::ReadPlacement(const DataReader& reader) {
    Placement data;
    ReadValue(reader, data);
    const int cell = static_cast<int>(data.anchor);
    // Relies on the order of Anchor, three to a row from the bottom: Top is 7, so column 1 and row
    // 2 give (0.5, 1).
    const Vec2 point = Vec2(cell % 3, cell / 3) / 2.0f;
    const glm::bvec2 stretched(data.stretch == Stretch::Width || data.stretch == Stretch::Both,
                               data.stretch == Stretch::Height || data.stretch == Stretch::Both);
    // A stretched axis runs from 0 to 1, the other stays at the anchor point; anchors given
    // explicitly win over both.
    anchorMin = data.anchorMin.value_or(glm::mix(point, Vec2(0), stretched));
    anchorMax = data.anchorMax.value_or(glm::mix(point, Vec2(1), stretched));
    pivot = data.pivot.value_or(point);
    // Without a given size, an axis whose anchors differ gets a delta of 0 and so fills their box,
    // while the other keeps its present delta.
    sizeDelta = data.size.value_or(glm::mix(sizeDelta, Vec2(0), glm::notEqual(anchorMin, anchorMax)));
    anchoredPosition = data.pos;
    // Margins move the edges inwards. On a fully stretched rectangle, margins of 10, 20, 30, 40
    // give offsets (10, 40) and (-30, -20), so a size delta of (-40, -60).
    SetOffsets(OffsetMin() + Vec2(data.margins[0], data.margins[3]),
               OffsetMax() - Vec2(data.margins[2], data.margins[1]));
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Place();
}

void UiRect::SetPivot(Vec2 newPivot) {
    // Children are laid out in a space whose origin is the pivot, so they must follow a new pivot
    // even when the size stays the same.
    Place(std::exchange(pivot, newPivot) != newPivot);
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    anchoredPosition = position;
    Place();
}

void UiRect::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    Place();
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
    Place();
}

void UiRect::SetLocalPosition(Vec3 position) {
    const Rect box = AnchorBox();
    // The inverse of the sum in Place, so that the next Place leaves the rectangle where it was
    // put.
    anchoredPosition = Vec2(position) - (box.Min() + box.Size() * pivot);
    Transform::SetLocalPosition(position);
}

void UiRect::CopyPlacement(const Transform& original) {
    Transform::CopyPlacement(original);
    const auto& rect = static_cast<const UiRect&>(original);
    anchorMin = rect.anchorMin;
    anchorMax = rect.anchorMax;
    pivot = rect.pivot;
    anchoredPosition = rect.anchoredPosition;
    sizeDelta = rect.sizeDelta;
    Place();
}

Rect UiRect::AnchorBox() const {
    const UiRect* outer = Parent() ? Parent()->AsRect() : nullptr;
    if (!outer) return {};
    const Rect area = outer->LocalRect();
    return Rect::FromCorners(area.Min() + area.Size() * anchorMin, area.Min() + area.Size() * anchorMax);
}

void UiRect::Place(bool pivotChanged) {
    const Rect box = AnchorBox();
    // The base version is named on purpose: the override would recompute anchoredPosition from the
    // result. Depth is not part of the layout, so z is kept.
    Transform::SetLocalPosition(Vec3(box.Min() + box.Size() * pivot + anchoredPosition, LocalPosition().z));
    const Vec2 oldSize = std::exchange(size, box.Size() + sizeDelta);
    if (size == oldSize && !pivotChanged) return;
    for (int i = 0; i < ChildCount(); ++i) Child(i).FollowParent();
    Object().Tell(&Component::OnRectChange);
    Object().TellParent();
}

} // namespace kelp

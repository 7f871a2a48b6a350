/*
 * Works out once, in Init, where the content must stand to centre each child, then uses those
 * positions to snap. A drag first stops a running glide; while it lasts, the nearest child is
 * chosen and scaled up, and at its end the content glides to that child and the callback hears its
 * index. Until Init has found the content, the drag handlers do nothing. Children added or resized
 * later need another Init.
 */
#include "ui/scrolling/ScrollViewCenterOnChild.h"

#include "core/config/VDebug.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace kelp {

KELP_COMPONENT(ScrollViewCenterOnChild);

void ScrollViewCenterOnChild::Init(std::function<void(int)> dragEndAction) {
    OnDragEnd = std::move(dragEndAction);
    _scrollView = Object().Find<ScrollView>();
    if (!_scrollView) return Log::Error("ScrollRect is null");
    _content = _scrollView->content;
    const LayoutGroup* layout = _content->Object().Find<LayoutGroup>();
    if (!layout) Log::Error("LayoutGroup component is null");
    // Centring the first or last child can take the content past its usual bounds, which a
    // restricted movement would resist.
    _scrollView->movement = ScrollMovement::Unrestricted;
    MeasureChildren(layout);
}

void ScrollViewCenterOnChild::MeasureChildren(const LayoutGroup* layout) {
    _childrenPos.clear();
    const Axis axis = Along();
    const auto* grid = dynamic_cast<const GridLayout*>(layout);
    const LinearLayout* line = dynamic_cast<const HorizontalLayout*>(layout);
    if (axis == AxisY) line = dynamic_cast<const VerticalLayout*>(layout);
    // A grid serves either axis, a linear layout just its own. On a mismatch _childrenPos stays
    // empty, so no child is ever nearest.
    if (!grid && !line)
        return Log::Error(axis == AxisY ? "Vertical ScrollView is using HorizontalLayoutGroup"
                                        : "Horizontal ScrollView is using VerticalLayoutGroup");

    // Later children lie to the right or below, so the content moves left or up for them.
    const float onward = axis == AxisX ? -1 : 1;
    // In a horizontal view 300 wide, with children of 100 and a spacing of 10, start runs -150,
    // -40, 70 and the positions are 100, -10, -120.
    float start = -GetRect().Size()[axis] / 2;
    for (const Transform* child : _content->Children()) {
        const float length = grid ? grid->cellSize[axis] : child->GetRect().Size()[axis];
        _childrenPos.push_back(onward * (start + length / 2));
        start += length + (grid ? grid->spacing[axis] : line->spacing);
    }
}

void ScrollViewCenterOnChild::MoveToTarget(int index) {
    // An index without a measured position throws here, before the current index changes.
    GlideTo(_childrenPos.at(index));
    _curCenterChildIndex = index;
}

SceneObject* ScrollViewCenterOnChild::CurCenterChildItem() const {
    if (!_content || _curCenterChildIndex < 0 || _curCenterChildIndex >= _content->ChildCount()) return nullptr;
    return &_content->Child(_curCenterChildIndex).Object();
}

void ScrollViewCenterOnChild::SetCellScale() {
    for (int i = 0; i < _content->ChildCount(); ++i)
        _content->Child(i).SetLocalScale(Vec3(i == _curCenterChildIndex ? CenterScale : UnCenterScale));
}

float ScrollViewCenterOnChild::GetChildItemWidth(int i) const {
    return _content->Child(i).GetRect().Size().x;
}

float ScrollViewCenterOnChild::GetChildItemHeight(int i) const {
    return _content->Child(i).GetRect().Size().y;
}

void ScrollViewCenterOnChild::OnBeginDrag(const PointerEvent& /*event*/) {
    if (!_content) return;
    Tween::KillAll(*_content);
    _curCenterChildIndex = NoChild;
}

void ScrollViewCenterOnChild::OnDrag(const PointerEvent& /*event*/) {
    if (!_content) return;
    FindClosestChildPos();
    SetCellScale();
}

void ScrollViewCenterOnChild::OnEndDrag(const PointerEvent& /*event*/) {
    if (!_content) return;
    // Drops the speed left from the drag, which would otherwise work against the glide.
    _scrollView->StopMovement();
    // The search also sets the index that the two calls after it use.
    GlideTo(FindClosestChildPos());
    SetCellScale();
    Invoke(OnDragEnd, int{_curCenterChildIndex});
}

float ScrollViewCenterOnChild::FindClosestChildPos() {
    const float current = _content->AnchoredPosition()[Along()];
    float closest = 0;
    float best = std::numeric_limits<float>::infinity();
    _curCenterChildIndex = NoChild;
    for (const float position : _childrenPos) {
        // The positions run in one direction, so the distances shrink and then grow, and the first
        // that is no smaller ends the search. For 100, -10, -120 and a current -30 they are 130,
        // 20 and 90, which leaves index 1. On a tie the earlier child wins.
        if (std::abs(position - current) >= best) break;
        best = std::abs(position - current);
        closest = position;
        ++_curCenterChildIndex;
        VDebug::Log(Format("FindClosestChildPos curCenterChildIndex:{0}...", _curCenterChildIndex));
    }
    return closest;
}

void ScrollViewCenterOnChild::GlideTo(float position) {
    // Two tweens must not drive the same position.
    Tween::KillAll(*_content);
    (Along() == AxisX ? Tween::AnchoredMoveX : Tween::AnchoredMoveY)(*_content, position, ToCenterTime);
}

} // namespace kelp

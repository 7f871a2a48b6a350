/*
 * Moves an entry one place up by swapping heights between two spacers. MoveTargetUp puts one in
 * the entry's place and an empty one above its neighbour, then takes the entry out to the
 * viewport. OnFrame lets the upper spacer grow as the lower shrinks, so the list keeps its length,
 * and lifts the entry by the same amount. StopMove puts the entry back and parks the spacers in
 * the viewport, to be used again.
 */
#include "ui/scrolling/ScrollViewEntryMover.h"

#include "engine/canvas/Layout.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace kelp {

KELP_COMPONENT(ScrollViewEntryMover);

bool ScrollViewEntryMover::IsMoving() const {
    // The spacer's parent is the only record of a running move.
    return _rectTargetLocator && _rectTargetLocator->Parent() == _content.Get();
}

void ScrollViewEntryMover::MoveTargetUp() {
    const int index = _moveTarget->SiblingIndex();
    if (IsMoving() || index == 0) return;
    _targetHeight = _moveTarget->Size().y;
    // For an entry at 3, Origin goes in at 3 and Target at 2. Once the entry has left, the order
    // is Target 2, neighbour 3, Origin 4.
    InsertSpacer(_rectOriginLocator, "Origin", index, _targetHeight);
    InsertSpacer(_rectTargetLocator, "Target", index - 1, 0);
    _moveTarget->SetParent(_viewPort.Get());
    // Read after the change of parent, since OnFrame sets the position relative to the viewport.
    _originY = _moveTarget->AnchoredPosition().y;
    startFrame = Time::FrameCount();
}

void ScrollViewEntryMover::InsertSpacer(Ref<UiRect>& spacer, const char* name, int index, float height) {
    if (!spacer) spacer = SceneObject::CreateRect(name, _viewPort.Get()).GetRect();
    spacer->SetParent(_content.Get(), Keep::Local);
    spacer->SetSiblingIndex(index);
    spacer->SetSize({_moveTarget->Size().x, height});
}

void ScrollViewEntryMover::OnFrame() {
    if (!IsMoving() || Time::FrameCount() == startFrame) return;
    const float width = _moveTarget->Size().x;
    // MoveTowards stops at the goal, so the end test below is met exactly. At speed 300 and 0.02
    // seconds a frame, a height of 100 takes 17 frames.
    const float height = MoveTowards(_rectTargetLocator->Size().y, _targetHeight, _moveSpeed * Time::Delta());
    _rectTargetLocator->SetSize({width, height});
    _rectOriginLocator->SetSize({width, _targetHeight - height});
    _moveTarget->SetAnchoredPosition({_moveTarget->AnchoredPosition().x, _originY + height});
    Layout::RebuildNow(*_content);
    if (height < _targetHeight) return;
    StopMove();
    // Needs StopMove first: only then is the entry's index one in the list again, with the passed
    // entry right after it.
    OnUp.Raise(_content->Child(_moveTarget->SiblingIndex() + 1).GetRect(), _moveTarget.Get());
}

void ScrollViewEntryMover::StopMove() {
    if (!IsMoving()) return;
    _moveTarget->SetParent(_content.Get());
    // Read the spacer's index before it leaves the content.
    _moveTarget->SetSiblingIndex(_rectTargetLocator->SiblingIndex());
    _rectTargetLocator->SetParent(_viewPort.Get());
    _rectOriginLocator->SetParent(_viewPort.Get());
    Layout::RebuildNow(*_content);
}

void ScrollViewEntryMover::ScrollUp() {
    constexpr float Seconds = 0.5f;
    Tween::AnchoredMoveY(*_content, _content->AnchoredPosition().y - _moveTarget->Size().y, Seconds);
}

void ScrollViewEntryMover::SetTargetUpToCenter() {
    constexpr float Seconds = 0.3f;
    constexpr int EntriesBelow = 3;
    const float from = _rect->NormalizedPosition().y;
    // Position 1 is the top. Entry 4 of 10 gives 1 - 7/10 = 0.3; near the list's end the result
    // falls below 0 and nothing moves.
    const float to =
        1 - static_cast<float>(_moveTarget->SiblingIndex() + EntriesBelow) / static_cast<float>(_content->ChildCount());
    if (from < to)
        Tween::Value(*_rect, from, to, Seconds, [view = _rect](float y) { view->SetNormalizedPosition(AxisY, y); });
}

void ScrollViewEntryMover::SetTargetToBottom() {
    _content->SetAnchoredPosition({0, -(_content->Size().y - std::abs(_moveTarget->AnchoredPosition().y))});
}

} // namespace kelp

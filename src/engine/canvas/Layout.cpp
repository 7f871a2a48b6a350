/*
 * Collects the topmost rectangles whose layout is out of date and settles them in rounds.
 * MarkDirty climbs to the root and queues it once; Flush empties the queue and runs LayOut on each
 * root, for one axis through the whole tree and then for the other. What gets marked during a
 * round waits for the next one.
 */
#include "engine/canvas/Layout.h"

#include "engine/canvas/LayoutGroup.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(LayoutItem);
KELP_COMPONENT(SizeFitter);

namespace {

// Each round settles one more level of layouts that do not stand directly in one another.
constexpr int MaxRounds = 8;

struct Waiting {
    std::vector<Ref<Transform>> roots;
    const Transform* inProgress = nullptr;
};

template <class T>
T* FindActive(const Transform& transform) {
    for (const auto& component : transform.Object().Components())
        if (component->IsActive())
            if (T* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
}

void LayOut(Transform& transform, Axis axis) {
    // The fitter goes before the group, and the group before its children, because each divides up
    // a size that must already be settled.
    if (auto* fitter = FindActive<SizeFitter>(transform)) fitter->Fit(axis);
    auto* group = FindActive<LayoutGroup>(transform);
    if (!group) return;
    group->Arrange(axis);
    for (int i = 0; i < transform.ChildCount(); ++i) LayOut(transform.Child(i), axis);
}

} // namespace

void Layout::MarkDirty(Transform& rect) {
    Transform* root = &rect;
    while (root->Parent() && FindActive<LayoutGroup>(*root->Parent())) root = root->Parent();
    // With no group above and neither a group nor a fitter here, there is nothing to run.
    if (root == &rect && !FindActive<LayoutGroup>(rect) && !FindActive<SizeFitter>(rect)) return;
    Waiting& waiting = PerRun<Waiting>();
    const auto isRoot = [root](const Ref<Transform>& listed) { return listed == root; };
    // Marks for the root now being laid out are dropped; its own resizing would otherwise queue it
    // again in every round.
    if (root != waiting.inProgress && std::ranges::none_of(waiting.roots, isRoot)) waiting.roots.emplace_back(root);
}

void Layout::RebuildNow(Transform& rect) {
    MarkDirty(rect);
    Flush();
}

void Layout::Flush() {
    Waiting& waiting = PerRun<Waiting>();
    // A call from within a layout returns at once, and its mark stays queued for the running
    // Flush.
    if (waiting.inProgress) return;
    // Roots still waiting after the last round stay queued for the next Flush.
    for (int round = 0; round < MaxRounds && !waiting.roots.empty(); ++round) {
        for (const Ref<Transform>& root : std::exchange(waiting.roots, {})) {
            if (!root) continue;
            waiting.inProgress = root.Get();
            Guarded("layout", [&] {
                for (const Axis axis : {AxisX, AxisY}) LayOut(*root, axis);
            });
        }
        waiting.inProgress = nullptr;
    }
}

float Layout::PreferredSize(const UiRect& rect, Axis axis) {
    if (const auto* item = FindActive<LayoutItem>(rect))
        if (const std::optional<float> given = axis == AxisX ? item->width : item->height) return *given;
    // The largest wish wins. Starting below zero lets a wish of 0 count, while no wish at all
    // falls back to the present size.
    float wish = -1;
    for (const auto& component : rect.Object().Components())
        if (const auto* source = dynamic_cast<LayoutSource*>(component.get()); source && component->IsActive())
            wish = std::max(wish, source->PreferredSize(axis));
    return wish >= 0 ? wish : rect.Size()[axis];
}

void SizeFitter::Fit(Axis axis) {
    if (!(axis == AxisX ? width : height)) return;
    Layout::SetLength(GetRect(), axis, Layout::PreferredSize(GetRect(), axis));
}

void Layout::SetLength(UiRect& rect, Axis axis, float length) {
    Vec2 delta = rect.SizeDelta();
    const bool stretched = rect.AnchorMin()[axis] != rect.AnchorMax()[axis];
    // Between separate anchors the delta is added to their span, so only the difference goes in:
    // growing from 300 to 350 turns a delta of -20 into 30.
    delta[axis] = stretched ? delta[axis] + (length - rect.Size()[axis]) : length;
    rect.SetSizeDelta(delta);
}

float Layout::FittedSize(const UiRect& rect, Axis axis) {
    const auto* fitter = FindActive<SizeFitter>(rect);
    return fitter && (axis == AxisX ? fitter->width : fitter->height) ? PreferredSize(rect, axis) : rect.Size()[axis];
}

} // namespace kelp

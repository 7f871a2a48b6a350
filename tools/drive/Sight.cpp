/*
 * Works out from the present scene whether an object can be seen, where a touch would reach it and
 * which drag brings it into view. ShownPart is the base: it clips an object's screen box by the
 * screen and by the active masks from the object up to the root. AimAt tries points of that box
 * against the engine's hit test, while StrokeIntoView compares the object's unclipped box with the
 * clipped viewport of its list. Nothing is kept between calls.
 */
#include "drive/Sight.h"

#include "engine/base/Format.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"

namespace kelp {
namespace {

constexpr float FaintestAlpha = 0.01f;
constexpr float StrokeShare = 0.4f;  // of a viewport, from its middle
constexpr float InViewSlack = 1;     // pixels
constexpr float ShortestStroke = 40; // pixels; less might be taken for a tap
/// As fractions of the object: the middle, then the edges, as of a backdrop behind its dialog.
constexpr Vec2 AimPoints[] = {{0.5f, 0.5f}, {0.5f, 0.03f}, {0.5f, 0.97f}, {0.03f, 0.5f}, {0.97f, 0.5f}};

SceneObject* ParentOf(const SceneObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    return parent ? &parent->Object() : nullptr;
}

// An object counts as within itself; null is within nothing.
bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
    while (object && object != &ancestor) object = ParentOf(*object);
    return object != nullptr;
}

/// The object at or above this one that handles touches.
const SceneObject* HandlerOf(const SceneObject* object) {
    while (object && !object->Find<PointerHandler>() && !object->Find<DragHandler>()) object = ParentOf(*object);
    return object;
}

template <class Part>
const Part* FindActive(const SceneObject& object) {
    const Part* part = object.Find<Part>();
    return part && part->IsActive() ? part : nullptr;
}

bool IsInterface(const SceneObject& object) {
    return object.GetTransform().AsRect() != nullptr;
}

/// What the screen's edges and the masks leave of an object. For one in the world it is a point.
std::optional<Rect> ShownPart(const SceneObject& object) {
    Rect box;
    if (IsInterface(object)) {
        box = ScreenRectOf(object.GetRect());
    } else if (const Ref<Camera> camera = Camera::Main()) {
        const Vec3 point = camera->WorldToScreen(object.GetTransform().Position());
        if (point.z < 0) return std::nullopt;
        box = {point.x, point.y, 0, 0};
    }
    box = box.Intersection(Rect::FromCorners(Vec2(0), Device::Current().screenSize));
    for (const SceneObject* above = &object; above; above = ParentOf(*above))
        if (FindActive<RectMask>(*above)) box = box.Intersection(ScreenRectOf(above->GetRect()));
    // Zero must pass, because a world object's box is a point without size. Only a negative width
    // or height means that nothing is left.
    return box.width >= 0 && box.height >= 0 ? std::optional(box) : std::nullopt;
}

Rect RequireShownPart(const SceneObject& object) {
    if (const std::optional<Rect> box = ShownPart(object)) return *box;
    throw std::runtime_error(object.Path() + " is out of sight");
}

// A world object is reached when no interface object takes the touch. An interface object is
// reached when the same handler serves it and the hit, as with a label on its button. One that is
// not a handler itself also accepts a hit on anything inside it, but a handler does not: a touch
// on a button in a list is not a touch on the list.
bool TouchReaches(const SceneObject& object, Vec2 point) {
    const SceneObject* hit = Pointer::HitTest(point);
    if (!IsInterface(object)) return hit == nullptr;
    const SceneObject* handler = HandlerOf(&object);
    return (handler && handler == HandlerOf(hit)) || (handler != &object && IsWithin(hit, object));
}

/// How far a box must move along an axis to lie in a view; one that is too large need only cover the view's middle.
float ShiftIntoView(const Rect& box, const Rect& view, Axis axis) {
    // A view from 100 to 500 has its middle at 300. A box from 350 to 900 is larger than the view,
    // so the clamp gives 350 and the shift is -50, just enough to cover the middle.
    if (box.Size()[axis] > view.Size()[axis])
        return view.Center()[axis] - std::clamp(view.Center()[axis], box.Min()[axis], box.Max()[axis]);
    // The box fits here, so at most one term differs from zero. In a view from 100 to 500, a box
    // from 450 to 550 gives 0 + (500 - 550) = -50.
    return std::max(0.0f, view.Min()[axis] - box.Min()[axis]) + std::min(0.0f, view.Max()[axis] - box.Max()[axis]);
}

} // namespace

std::optional<std::string> Sight::TextOf(const SceneObject& object) {
    const Text* text = FindActive<Text>(object);
    return text ? std::optional(text->PlainText()) : std::nullopt;
}

bool Sight::IsShown(const SceneObject& object) {
    if (!IsInterface(object)) return true;
    // Alphas multiply up the hierarchy: a group at 0.5 inside one at 0.01 gives 0.005, which is
    // below FaintestAlpha and counts as faded out.
    float alpha = 1;
    for (const SceneObject* above = &object; above; above = ParentOf(*above))
        if (const CanvasGroup* group = FindActive<CanvasGroup>(*above)) alpha *= group->alpha;
    if (const Text* text = FindActive<Text>(object)) alpha *= text->color.a;
    const Vec3 scale = object.GetTransform().Scale();
    return alpha >= FaintestAlpha && scale.x != 0 && scale.y != 0 && ShownPart(object);
}

Vec2 Sight::MiddleOf(const SceneObject& object) {
    return RequireShownPart(object).Center();
}

Aim Sight::AimAt(const SceneObject& object) {
    const std::optional<Rect> box = ShownPart(object);
    if (!box) return {std::nullopt, object.Path() + " is out of sight"};
    const SceneObject* handler = HandlerOf(&object);
    // The lock is looked up on the handler, so a label on a locked button reports the button.
    if (const Control* control = handler ? handler->Find<Control>() : nullptr; control && !control->IsInteractable())
        return {std::nullopt, handler->Path() + " is locked"};
    // The first point that works wins. In a box 400 pixels high that starts at 100, the second
    // point lies at 100 + 0.03 * 400 = 112.
    for (const Vec2& share : AimPoints)
        if (const Vec2 point = box->Min() + share * box->Size(); TouchReaches(object, point)) return {point};
    const SceneObject* hit = Pointer::HitTest(box->Center());
    return {std::nullopt, Format("a touch on {0} lands on {1}", object.Path(), hit ? hit->Path() : "nothing")};
}

std::optional<Stroke> Sight::StrokeIntoView(const SceneObject& object) {
    const ScrollView* list = object.FindInParents<ScrollView>();
    if (!list) throw std::runtime_error(object.Path() + " is in no scroll view");
    const Rect view = RequireShownPart(list->Viewport().Object());
    for (const Axis axis : {AxisX, AxisY}) {
        const float shift = ShiftIntoView(ScreenRectOf(object.GetRect()), view, axis);
        // An axis that the list does not scroll is skipped, however far off the object is there.
        // The horizontal axis goes first, and each stroke moves along one axis only.
        if (!(axis == AxisX ? list->horizontal : list->vertical) || std::abs(shift) <= InViewSlack) continue;
        Stroke stroke{view.Center(), view.Center()};
        // The extra length keeps a small shift from looking like a tap, and the cap keeps the
        // finger inside the viewport. In one 1000 pixels high, a shift of 30 gives a stroke of 70,
        // and a shift of 900 is cut to 400 and needs further strokes.
        const float length = std::min(std::abs(shift) + ShortestStroke, StrokeShare * view.Size()[axis]);
        stroke.to[axis] += std::copysign(length, shift);
        return stroke;
    }
    return std::nullopt;
}

} // namespace kelp

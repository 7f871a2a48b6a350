/*
 * Walks a canvas's tree depth first, parents before children, so that a visitor sees things from
 * back to front. Run builds the mapping from world to root canvas space, Inherit collects what the
 * ancestors impose, and Descend then carries the state down. The state is passed by value, so what
 * one branch changes never reaches its siblings.
 */
#include "engine/canvas/CanvasWalk.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/SceneObject.h"

namespace kelp {
namespace {

// Under a mask comes the content, whose size may say nothing about its children, and under that the cells.
constexpr int CellLevel = 2;
// How far badges and glows may reach out of a cell, in canvas units.
constexpr float CellOverhang = 150;

bool IsOutOfView(const UiRect& rect, const CanvasState& state) {
    if (!state.clip || state.levelsUnderMask < CellLevel || rect.LocalRect().IsEmpty()) return false;
    const Rect box = BoxInSpace(rect, state);
    // The box grows before the test: one from 0 to 100 counts as -150 to 250, and is skipped only
    // if that misses the clip.
    return Rect::FromCorners(box.Min() - CellOverhang, box.Max() + CellOverhang).Intersection(*state.clip).IsEmpty();
}

} // namespace

Rect BoxInSpace(const UiRect& rect, const CanvasState& state) {
    const Mat4 toSpace = state.worldToSpace * rect.World();
    return BoxAround(rect.LocalRect(), [&](Vec2 corner) { return toSpace * Vec4(corner, 0, 1); });
}

bool IsCollapsed(const Transform& transform) {
    const Vec3 scale = transform.Scale();
    return scale.x == 0 || scale.y == 0;
}

void CanvasWalk::Run(const Canvas& canvas, Purpose purpose, const Visitor& visit) {
    const Transform& root = canvas.Root().GetTransform();
    if (IsCollapsed(root)) return;
    Mat4 space = root.World();
    // A zero z scale leaves the third column zero and the matrix without an inverse; any direction
    // out of the plane mends that.
    if (root.Scale().z == 0) space[2] = Vec4(root.Forward(), 0); // a flat thing needs no depth, but its inverse does
    CanvasState state;
    state.worldToSpace = glm::inverse(space);
    CanvasWalk walk(canvas, purpose, visit);
    walk.Inherit(canvas.GetTransform().Parent(), state);
    walk.Descend(canvas.GetTransform(), state);
}

void CanvasWalk::Inherit(const Transform* ancestor, CanvasState& state) const {
    if (!ancestor) return;
    // Recursing first applies the outermost ancestor first, the same order as in Descend.
    Inherit(ancestor->Parent(), state);
    for (const auto& component : ancestor->Object().Components())
        if (const auto* part = dynamic_cast<CanvasPart*>(component.get()); part && part->IsActive())
            Apply(*part, state);
}

void CanvasWalk::Apply(const CanvasPart& part, CanvasState& state) const {
    part.Affect(state);
    if (purpose == Purpose::Drawing) part.AffectLook(state);
}

void CanvasWalk::Descend(Transform& transform, CanvasState state) {
    const UiRect* rect = transform.AsRect();
    ++state.levelsUnderMask;
    if (!transform.Object().IsActiveInScene() || IsCollapsed(transform) || (rect && IsOutOfView(*rect, state))) return;

    // One list serves the whole recursion. That works because the children, who overwrite it, come
    // after its last use here.
    components.clear();
    for (const auto& component : transform.Object().Components()) {
        const Component& part = *component; // named, so that typeid reads it without calling anything
        if (typeid(part) == typeid(Canvas) && &part != &canvas) return;
        if (rect && component->IsActive())
            components.emplace_back(component.get(), dynamic_cast<CanvasPart*>(component.get()));
    }
    // Every part has its say before the first visit, so the order of components on an object does
    // not change the state they are visited with.
    for (const auto& [component, part] : components)
        if (part) Apply(*part, state);
    if (purpose == Purpose::Drawing ? state.alpha <= 0 : !state.blocksTaps) return;
    for (const auto& [component, part] : components) visit(*component, part, state);
    for (Transform* child : transform.Children()) Descend(*child, state);
}

} // namespace kelp

#pragma once

#include <functional>

#include "engine/canvas/CanvasPart.h"

namespace kelp {

class Canvas;

/// Visits the active components of a canvas from back to front. It leaves out the canvases under it, and the cells
/// of a list that a mask hides. The visitor must not change the scene.
class CanvasWalk {
public:
    enum class Purpose { Drawing, Touching };
    /// `part` is the component itself if it is a CanvasPart, else null.
    using Visitor = std::function<void(Component& component, CanvasPart* part, const CanvasState& state)>;

    static void Run(const Canvas& canvas, Purpose purpose, const Visitor& visit);

private:
    CanvasWalk(const Canvas& canvas, Purpose purpose, const Visitor& visit)
        : canvas(canvas), purpose(purpose), visit(visit) {}

    void Inherit(const Transform* ancestor, CanvasState& state) const;
    void Apply(const CanvasPart& part, CanvasState& state) const;
    void Descend(Transform& transform, CanvasState state);

    const Canvas& canvas;
    Purpose purpose;
    const Visitor& visit;
    std::vector<std::pair<Component*, CanvasPart*>> components; // of the object being visited
};

/// The upright box around a rectangle whose corners go through `map`.
template <class Map>
Rect BoxAround(const Rect& rect, Map map) {
    Vec2 min(INFINITY), max(-INFINITY);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 point(map(rect.Min() + rect.Size() * corner));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

/// The upright box around an object's rectangle, in the space of its root canvas.
Rect BoxInSpace(const UiRect& rect, const CanvasState& state);

/// Whether a scale of zero, its own or from above, leaves nothing of the object.
bool IsCollapsed(const Transform& transform);

} // namespace kelp

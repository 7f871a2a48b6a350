#include "engine/render/FlatView.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SmoothMotion.h"
#include "engine/scene/Transform.h"

namespace kelp {

FlatView::Sphere FlatView::Around(Vec3 min, Vec3 max, const Mat4& world) {
    return {Vec3(world * Vec4((min + max) / 2.0f, 1)), Distance(min, max) / 2 * LargestScale(world)};
}

std::optional<DrawOrder> FlatView::OrderIn(const Viewpoint& view) const {
    if (color.a <= 0 || !view.Shows(Object())) return std::nullopt;
    const std::optional<Sphere> bounds = Bounds(SmoothMotion::DrawnWorld(GetTransform()));
    if (!bounds || !view.Sees(bounds->centre, bounds->radius)) return std::nullopt;
    // A flat world lies in the x-y plane, and keeps its order when the camera tilts a little to follow something.
    const bool isFlatWorld = view.camera && view.camera->orthographic;
    const float depth = isFlatWorld ? bounds->centre.z - view.position.z : view.DepthOf(bounds->centre);
    // In steps, so that rounding errors cannot make things at one depth swap places from frame to frame.
    constexpr float DepthStep = 1.0f / 256;
    return DrawOrder{sortingLayer, sortingOrder, std::round(depth / DepthStep) * DepthStep, !onTop};
}

void FlatView::Draw(DrawList& list) {
    list.SetAdditive(additive);
    AddTo(list, SmoothMotion::DrawnWorld(GetTransform()));
}

} // namespace kelp

/*
 * Places a sprite by its object's matrix and hands it to the DrawList as a box around the pivot,
 * drawn according to its mode.
 */
#include "engine/render/SpriteView.h"

#include "engine/render/DrawList.h"

namespace kelp {
namespace {

// Takes the rotation from the view, but keeps the object's position and the lengths of its x and y
// axes as scale.
Mat4 TurnedTo(const Viewpoint& view, const Mat4& world) {
    return {Vec4(view.right, 0) * glm::length(world[0]), Vec4(view.up, 0) * glm::length(world[1]),
            Vec4(view.forward, 0), world[3]};
}

} // namespace

KELP_COMPONENT(SpriteView);

std::optional<FlatView::Sphere> SpriteView::Bounds(const Mat4& world) const {
    if (!sprite) return std::nullopt;
    // The longer side of the pivot counts both ways, so flips need no care: a width of 4 with a
    // pivot of 0.25 spans -1 to 3 and reaches 3.
    const Vec3 reach(Size() * glm::max(sprite.Pivot(), 1.0f - sprite.Pivot()), 0);
    return Around(-reach, reach, world);
}

void SpriteView::AddTo(DrawList& list, const Mat4& world) {
    Mat4 placement = faceCamera ? TurnedTo(list.View(), world) : world;
    if (flipX) placement[0] = -placement[0];
    if (flipY) placement[1] = -placement[1];
    list.SetLocal(placement);
    list.SetFlash(flash);

    const DrawBox box{-Size() * sprite.Pivot(), Size() * (1.0f - sprite.Pivot())};
    switch (mode) {
        case SpriteMode::Simple: return list.AddSprite(sprite, box, color);
        case SpriteMode::Sliced: return list.AddSliced(sprite, box, color, 1 / sprite.PixelsPerUnit());
        case SpriteMode::Tiled: return list.AddTiled(sprite, box, color, sprite.WorldSize(), offset);
    }
}

} // namespace kelp

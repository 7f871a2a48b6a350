#pragma once

#include "engine/render/FlatView.h"
#include "engine/render/Sprite.h"

namespace kelp {

KELP_ENUM(LineFacing, Camera, Ground);

/// A band along a list of points. A sprite's x axis runs along it.
class LineView : public FlatView {
public:
    KELP_FIELDS_FROM(FlatView, points, worldSpace, loop, width, facing, sprite, tiled, scrollSpeed)

    std::vector<Vec3> points;
    bool worldSpace = true; // false makes the points local to the object
    bool loop = false;
    float width = 0.1f; // world units
    LineFacing facing = LineFacing::Camera;
    Sprite sprite;
    bool tiled = true;     // repeats the sprite in its own proportions; false stretches it over the whole line
    float scrollSpeed = 0; // of a tiled sprite towards the last point, in world units a second

private:
    std::optional<Sphere> Bounds(const Mat4& world) const override;
    void AddTo(DrawList& list, const Mat4& world) override;

    /// The points in the world, with none repeated at once, and the first again at the end of a loop.
    std::vector<Vec3> Path(const Mat4& world) const;
};

} // namespace kelp

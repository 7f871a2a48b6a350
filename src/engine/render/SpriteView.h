#pragma once

#include "engine/render/FlatView.h"
#include "engine/render/Sprite.h"

namespace kelp {

KELP_ENUM(SpriteMode, Simple, Sliced, Tiled);

/// Shows a sprite in its object's x-y plane, with the sprite's pivot on the object's position.
class SpriteView : public FlatView {
public:
    KELP_FIELDS_FROM(FlatView, sprite, mode, size, offset, flipX, flipY, faceCamera, flash)

    /// In the object's own units: `size`, or else the sprite's.
    Vec2 Size() const { return size.value_or(sprite.WorldSize()); }

    Sprite sprite;
    SpriteMode mode = SpriteMode::Simple;
    std::optional<Vec2> size;
    Vec2 offset{0}; // scrolls a tiled sprite; in tiles
    bool flipX = false;
    bool flipY = false;
    bool faceCamera = false; // ignores the object's rotation
    float flash = 0;         // 1 shows the shape all white, for a hit

protected:
    std::optional<Sphere> Bounds(const Mat4& world) const override;
    void AddTo(DrawList& list, const Mat4& world) override;
};

} // namespace kelp

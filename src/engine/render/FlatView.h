#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tintable.h"

namespace kelp {

/// What sprites, lines, particles and generated meshes share: they are unlit, tinted, sorted and batched together.
class FlatView : public Component, public Tintable, public Drawable {
public:
    KELP_FIELDS(color, sortingLayer, sortingOrder, additive, onTop)

    Color GetColor() const override { return color; }
    void SetColor(Color tint) override { color = tint; }

    Color color;
    SortingLayer sortingLayer;
    int sortingOrder = 0;
    bool additive = false; // adds light to what lies below
    bool onTop = false;    // shows through models that stand before it

protected:
    struct Sphere {
        Vec3 centre{0};
        float radius = 0;
    };

    void OnEnable() override { StartDrawing(); }
    void OnDisable() override { StopDrawing(); }

    /// What holds everything that would be drawn, in the world; nothing if there is nothing to draw.
    virtual std::optional<Sphere> Bounds(const Mat4& world) const = 0;
    virtual void AddTo(DrawList& list, const Mat4& world) = 0;

    /// The sphere around a box that is placed by `world`.
    static Sphere Around(Vec3 min, Vec3 max, const Mat4& world);

private:
    std::optional<DrawOrder> OrderIn(const Viewpoint& view) const final;
    void Draw(DrawList& list) final;
};

} // namespace kelp

#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace kelp {

KELP_ENUM(CanvasMode, Screen, World);

/// Draws the graphics under it in the order of the hierarchy, and lets them be touched.
///
/// A screen canvas covers the screen, and has its right size as soon as it wakes. With a camera it stands in front of
/// that camera, which alone draws it; without one it is an overlay, drawn after all cameras, whose world is the screen
/// in pixels. A world canvas stays where it is put. A canvas under another only has a sorting order of its own.
class Canvas : public Component, public Drawable {
public:
    KELP_FIELDS(mode, camera, planeDistance, sortingLayer, sortingOrder, onTop)

    /// The camera through which it is seen and touched; null for an overlay.
    Camera* GetCamera() const;
    void SetCamera(Ref<Camera> newCamera);
    /// The outermost canvas above this one, or itself.
    const Canvas& Root() const;
    bool IsInWorld() const { return Root().mode == CanvasMode::World; }
    /// Screen pixels per unit of a screen canvas.
    float ScaleFactor() const;
    /// Sizes and places a screen canvas now; it is done every frame anyway.
    void Fit();

    CanvasMode mode = CanvasMode::Screen;
    float planeDistance = 10; // in front of its camera, in world units
    SortingLayer sortingLayer;
    int sortingOrder = 0;
    bool onTop = false; // a world canvas shows through the models that stand before it

private:
    void OnWake() override { Fit(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChange() override { Fit(); }
    std::optional<DrawOrder> OrderIn(const Viewpoint& view) const override;
    void Draw(DrawList& list) override;

    Mat4 DrawnSpace(const Viewpoint& view) const;

    Ref<Camera> camera;
    Roster<Canvas>::Seat seat;
};

/// How large a screen canvas's units are. A canvas without a scaler behaves as with these defaults.
class CanvasScaler : public Component {
public:
    KELP_FIELDS(referenceSize, match, allowCrop)

    static constexpr Vec2 DefaultSize{1080, 1920};

    /// Screen pixels per canvas unit.
    float ScaleFor(Vec2 screenSize) const;

    Vec2 referenceSize = DefaultSize;
    float match = 0; // 0 keeps the reference width, 1 the reference height
    /// Unless this is set, the match gives way so that the canvas has at least the reference size on both axes.
    bool allowCrop = false;
};

} // namespace kelp

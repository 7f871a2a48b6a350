#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace kelp {

/// Draws the world over the whole screen, looking along its object's forward direction. Projection needs no graphics
/// context. Screen points are pixels and viewport points run from 0 to 1, both from the bottom left; their z is the
/// distance in front of the camera, in world units.
class Camera : public Component {
public:
    KELP_FIELDS(orthographic, orthographicSize, fieldOfView, nearClip, farClip, depth, clear, clearColor, layers,
                hiddenLayers, main)

    /// The enabled camera marked `main`, if there is one.
    static Ref<Camera> Main();

    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;

    Vec2 ScreenSize() const;
    /// Width over height.
    float Aspect() const;
    /// Half the width and height of what is seen at a distance, in world units.
    Vec2 HalfExtents(float distance = 0) const;
    bool Shows(int objectLayer) const;
    /// The view as it is drawn, which SmoothMotion may hold a little behind the transform.
    Viewpoint DrawnView() const;

    bool orthographic = false;
    float orthographicSize = 5; // half the height of the view, in world units
    float fieldOfView = 60;     // degrees, from bottom to top
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;   // cameras draw from the lowest depth to the highest
    bool clear = true; // false draws over the cameras before it
    Color clearColor{0.04f, 0.08f, 0.16f, 1};
    std::vector<int> layers;       // the object layers it shows; empty for all
    std::vector<int> hiddenLayers; // and those it does not
    bool main = false;

private:
    void OnEnable() override;
    void OnDisable() override { seat.Leave(); }

    Mat4 Projection() const;

    Roster<Camera>::Seat seat;
};

} // namespace kelp

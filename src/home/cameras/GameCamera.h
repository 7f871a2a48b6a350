#pragma once

#include "core/app/ComponentSingleton.h"
#include "engine/base/Math.h"

namespace kelp {

class Camera;
class Canvas;

/// Holds the camera that shows the home map. On a screen taller than 9:16 it widens the field of view, so that as
/// much of the valley is seen across and the panels, which are sized by the screen's width, keep their places.
class GameCamera : public ComponentSingleton<GameCamera> {
public:
    KELP_FIELDS(Camera)

    Ref<kelp::Camera> Camera;

private:
    void HandleAwake() override;
    void OnFrame() override;

    float designFieldOfView = 0; // degrees, as the scene gives it
};

/// Holds the camera that shows the panels floating over the map. Their plane is z = 0.
class BuildingUICamera : public ComponentSingleton<BuildingUICamera> {
public:
    KELP_FIELDS(Camera)

    /// The point of the panels' plane that is seen over a point of the map.
    static Vec3 OverMapPoint(Vec3 mapPoint);

    Ref<kelp::Camera> Camera;
};

/// Has a canvas drawn by the panels' camera.
class FixUICamera : public Component {
public:
    KELP_FIELDS(canvas)

private:
    void OnEnable() override;

    Ref<Canvas> canvas;
};

/// Keeps an interface element over an object of the map.
class BuildingUIFollowCamera : public Component {
public:
    KELP_FIELDS(UITran, followTargetTran)

private:
    void OnLateFrame() override;

    Ref<Transform> UITran;
    Ref<Transform> followTargetTran;
};

} // namespace kelp

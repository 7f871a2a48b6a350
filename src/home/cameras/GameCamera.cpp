/*
 * Fits the map camera's field of view to the window, and places panels over map points by way of
 * screen coordinates. The design angle is read once on waking and each frame starts from it, so
 * the widening does not build up.
 */
#include "home/cameras/GameCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(GameCamera);
KELP_COMPONENT(BuildingUICamera);
KELP_COMPONENT(FixUICamera);
KELP_COMPONENT(BuildingUIFollowCamera);

void GameCamera::HandleAwake() {
    designFieldOfView = Camera->fieldOfView;
}

// Each frame, since the window can be resized.
void GameCamera::OnFrame() {
    constexpr float DesignAspect = 9.0f / 16;
    // The tangent of the half angle is stretched, not the angle. At 9:18 the stretch is 0.5625 /
    // 0.5 = 1.125, so a design angle of 60 degrees becomes about 66.
    const float stretch = std::max(1.0f, DesignAspect / Camera->Aspect());
    const float halfHeight = std::tan(designFieldOfView * DegreesToRadians / 2) * stretch;
    Camera->fieldOfView = 2 * std::atan(halfHeight) / DegreesToRadians;
}

Vec3 BuildingUICamera::OverMapPoint(Vec3 mapPoint) {
    const Vec3 onScreen = GameCamera::Instance().Camera->WorldToScreen(mapPoint);
    return {Vec2(Instance().Camera->ScreenToWorld(onScreen)), 0};
}

void FixUICamera::OnEnable() {
    canvas->SetCamera(BuildingUICamera::Instance().Camera);
}

void BuildingUIFollowCamera::OnLateFrame() {
    if (UITran && followTargetTran) UITran->SetPosition(BuildingUICamera::OverMapPoint(followTargetTran->Position()));
}

} // namespace kelp

#include "home/cameras/GameCamera.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(GameCamera);
KELP_COMPONENT(BuildingUICamera);
KELP_COMPONENT(FixUICamera);
KELP_COMPONENT(BuildingUIFollowCamera);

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

/*
 * Keeps the level's ground and its litter under the camera and picks which ground is shown. Late
 * each frame both `Back` and `GroundLitter` hand their objects to one helper, which shifts them by
 * whole periods, so the repeating picture seems to stand still.
 */
#include "shooter/scenery/Back.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/SceneObject.h"
#include "shooter/levels/SpawnerData.h"
#include "shooter/stage/Constant.h"

namespace kelp {
namespace {

/// Moves an object by whole periods to where it is nearest to the camera.
void KeepNearView(Transform& object, Vec2 period) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // Rounding leaves the object at most half a period away on each axis. With a period of 20, an
    // object at 0 and the camera at 31, 1.55 rounds to 2 and the object goes to 40.
    const Vec2 periods = glm::round(Vec2(camera->GetTransform().Position() - object.Position()) / period);
    if (periods != Vec2(0)) object.SetPosition(object.Position() + Vec3(periods * period, 0));
}

} // namespace

KELP_COMPONENT(Back);
KELP_COMPONENT(BackRollCtrl);
KELP_COMPONENT(GroundLitter);

void Back::OnWake() {
    render->size = Constant::BackSize;
}

void Back::OnEnable() {
    render->sprite = SpawnerDataConfig::Instance().GetBackground();
}

void Back::OnLateFrame() {
    if (render->sprite) KeepNearView(GetTransform(), render->sprite.WorldSize() * Vec2(GetTransform().Scale()));
}

Vec2 Back::GetSize() const {
    return Constant::BackSize * Vec2(GetTransform().LocalScale());
}

void Back::SetEnable(bool enable) {
    Object().SetActive(enable);
}

void BackRollCtrl::HandleAwake() {
    for (Back* back : Object().FindAllInChildren<Back>()) {
        // Only the first ground found meets a null `activeBack`, so it is enabled and the rest are
        // switched off.
        back->SetEnable(!activeBack);
        if (!activeBack) activeBack = back;
    }
}

void GroundLitter::OnLateFrame() {
    for (Transform* piece : GetTransform().Children()) KeepNearView(*piece, period);
}

} // namespace kelp

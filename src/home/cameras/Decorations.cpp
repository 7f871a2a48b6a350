/*
 * Small behaviours for scenery: turning an object with the main camera, sending stones along a
 * path once, and handing out random sprites.
 */
#include "home/cameras/Decorations.h"

#include "core/helpers/Utils.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace kelp {

KELP_COMPONENT(SoomthLookerCamera);
KELP_COMPONENT(KuangJingAnim);
KELP_COMPONENT(MapDecorateList);

namespace {
constexpr float StoneWaitSeconds = 2;
constexpr float StoneTravelSeconds = 2;
} // namespace

void SoomthLookerCamera::OnFrame() {
    // Copies the camera's direction instead of aiming at its position, so such objects all stand
    // parallel to the screen. With no main camera the object keeps its last direction.
    if (const Ref<Camera> camera = Camera::Main()) GetTransform().SetForward(camera->GetTransform().Forward());
}

void KuangJingAnim::OnStart() {
    Delay(StoneWaitSeconds, [this] { MoveStones(); });
}

void KuangJingAnim::MoveStones() {
    std::vector<Vec3> path;
    // Points are read after the wait, at their positions by then.
    for (const Ref<Transform>& point : stoneAnimPath) path.push_back(point->Position());
    for (const Ref<Transform>& stone : stoneObjs) Tween::Path(*stone, path, StoneTravelSeconds);
}

void MapDecorateList::HandleAwake() {
    Object().KeepAcrossScenes();
}

Sprite MapDecorateList::GetDecorateRandom() const {
    return Utils::ListRandom(sprites);
}

} // namespace kelp

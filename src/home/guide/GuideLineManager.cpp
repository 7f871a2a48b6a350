/*
 * Stretches a line from the active actor to the gate of the next area to unlock, renewing it each
 * frame. The area model holds the flag that asks for the line: HandleAwake raises it when the area
 * can be shown, and OnFrame draws only while it is set.
 */
#include "home/guide/GuideLineManager.h"

#include "engine/render/LineView.h"
#include "engine/scene/SceneObject.h"
#include "home/actor/BuildActorManager.h"
#include "home/actor/GameActor.h"
#include "home/areas/MapAreaManager.h"
#include "home/areas/MapAreaSystem.h"

namespace kelp {

KELP_COMPONENT(GuideLineManager);

namespace {

constexpr float LineHeight = 1;

Vec3 Raised(const Component& thing) {
    const Vec3 position = thing.GetTransform().Position();
    // Replaces the thing's own height, keeping the line level: (4, 0.3, 7) becomes (4, 1, 7).
    return {position.x, LineHeight, position.z};
}

} // namespace

void GuideLineManager::HandleAwake() {
    MapAreaSystem& areas = GetSystem<MapAreaSystem>();
    if (areas.CanShowNowArea()) areas.Model->ShowAreaGuideLine.SetValue(true);
}

void GuideLineManager::OnFrame() {
    const MapAreaSystem& areas = GetSystem<MapAreaSystem>();
    if (!areas.Model->ShowAreaGuideLine.Value() || !areas.CanShowNowArea()) return;
    const GameActor* actor = BuildActorManager::Instance().GetActiveActor();
    const BuildingFightEnterArea* gate =
        MapAreaManager::Instance().GetMapArea(areas.Model->MapAreaNextUnlockID.Value());
    if (actor && gate) ShowLine(Raised(*actor), Raised(*gate));
}

void GuideLineManager::ShowLine(Vec3 beginPoint, Vec3 endPoint) {
    // Replaces both points, so calls on every frame do not pile up.
    lineRenderer->points = {beginPoint, endPoint};
}

void GuideLineManager::HideLine() {
    lineRenderer->points.clear();
}

} // namespace kelp

#include "home/actor/BuildActorManager.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "home/actor/BuildActorSystem.h"
#include "home/actor/GameActor.h"
#include "home/cameras/OrbitCamera.h"

namespace kelp {

KELP_COMPONENT(BuildActorManager);

namespace {

/// From inside a closed line, a ray crosses it an odd number of times.
bool Encloses(const std::vector<Vec2>& line, Vec2 point) {
    bool isInside = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Vec2 from = line[i], to = line[(i + 1) % line.size()];
        if ((from.y > point.y) == (to.y > point.y)) continue;
        if (point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) isInside = !isInside;
    }
    return isInside;
}

} // namespace

void BuildActorManager::MendRecord() const {
    BuildActorData& record = GetSystem<BuildActorSystem>().ActorData;
    if (!allGameActors.empty())
        record.actorCarLevel = std::clamp(record.actorCarLevel, allGameActors.front().level, allGameActors.back().level);
    if (border && !Encloses(border->GetOutline().points, {record.actorPos.x, record.actorPos.z})) record.actorPos = {};
}

void BuildActorManager::OnEnable() {
    MendRecord();
    RefreshActor();
    WhileActive(GetSystem<BuildActorSystem>().OnActorCarLevelChange, [this] { RefreshActor(); });
}

GameActor* BuildActorManager::GetActiveActor() const {
    const int level = GetSystem<BuildActorSystem>().GetCarLevel();
    const auto entry = std::ranges::find(allGameActors, level, &BuildActorLevelData::level);
    return entry == allGameActors.end() ? nullptr : entry->gameActor.Get();
}

void BuildActorManager::RefreshActor() {
    GameActor* actor = GetActiveActor();
    for (const BuildActorLevelData& entry : allGameActors)
        entry.gameActor->Object().SetActive(entry.gameActor == actor);
    if (!actor) return;
    actor->InitActor();
    OrbitCamera& camera = OrbitCamera::Instance();
    camera.SetFocusTarget(actor->GetTransform());
    camera.SetFocusCentering(GetSystem<BuildActorSystem>().GetActorFocusCenterValue());
}

} // namespace kelp

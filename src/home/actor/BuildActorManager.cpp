/*
 * When it is enabled, it first mends the saved record, then shows the one vehicle whose level
 * matches it and hands that to the camera. Later level changes run the same refresh, without the
 * mending.
 */
#include "home/actor/BuildActorManager.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "home/actor/BuildActorSystem.h"
#include "home/actor/GameActor.h"
#include "home/cameras/OrbitCamera.h"

namespace kelp {

KELP_COMPONENT(BuildActorManager);

void BuildActorManager::MendRecord() const {
    BuildActorData& record = GetSystem<BuildActorSystem>().ActorData;
    if (!allGameActors.empty())
        record.actorCarLevel =
            std::clamp(record.actorCarLevel, allGameActors.front().level, allGameActors.back().level);
    // All zero makes InitActor leave the vehicle where the scene has it.
    if (border && !border->Encloses({record.actorPos.x, record.actorPos.z})) record.actorPos = {};
}

void BuildActorManager::OnEnable() {
    MendRecord();
    RefreshActor();
    WhileActive(GetSystem<BuildActorSystem>().OnActorCarLevelChange,
                std::bind_front(&BuildActorManager::OnActorCarLevelValueChange, this));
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
    // Comes after the switching, so that the vehicle is active when its position and bag are
    // restored.
    actor->InitActor();
    OrbitCamera& camera = OrbitCamera::Instance();
    camera.SetFocusTarget(actor->GetTransform());
    camera.SetFocusCentering(GetSystem<BuildActorSystem>().GetActorFocusCenterValue());
}

} // namespace kelp

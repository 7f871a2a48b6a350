#pragma once

#include "core/app/ComponentSingleton.h"

namespace kelp {

class EdgeCollider;
class GameActor;

/// The vehicle of one car level.
struct BuildActorLevelData {
    KELP_FIELDS(level, gameActor)

    int level = 0;
    Ref<GameActor> gameActor;
};

/// Shows the vehicle of the present car level, and points the camera at it.
class BuildActorManager : public ComponentSingleton<BuildActorManager> {
public:
    KELP_FIELDS(allGameActors, border)

    /// Null when the scene has no vehicle for the car level.
    GameActor* GetActiveActor() const;
    void RefreshActor();

private:
    void OnEnable() override;
    void OnActorCarLevelValueChange(int /*oldLevel*/, int /*newLevel*/) { RefreshActor(); }
    /// A damaged record could leave the player with no vehicle, or with one outside the valley.
    void MendRecord() const;

    std::vector<BuildActorLevelData> allGameActors; // by rising level
    Ref<EdgeCollider> border;                       // optional: the closed line round the drivable ground
};

} // namespace kelp

#pragma once

#include "core/app/ComponentSingleton.h"
#include "shooter/levels/SpawnerCounter.h"

namespace kelp {

/// Plays a level's waves. The next begins as soon as the last has spawned everything, whatever is still alive.
class EnemySpawner : public ComponentSingleton<EnemySpawner> {
public:
    /// Begins the first wave.
    void Initialize(SpawnerData& data);
    /// Announces the current wave or, with `update`, the next, and collects the awards of the one before.
    void UpdateStage(bool update);
    /// The boss arena; null until it has closed.
    const SceneObject* GetFence() const { return fences.empty() ? nullptr : fences.back().Get(); }

private:
    void OnDisable() override;
    void OnFrame() override;

    void CloseArena();

    SpawnerData* spawnerData = nullptr;
    std::vector<SpawnerInfo> spawnerInfos; // what the current wave has yet to spawn
    std::vector<Ref<SceneObject>> fences;
};

} // namespace kelp

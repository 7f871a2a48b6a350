#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "home/skirmish/FightTables.h"

namespace kelp {

/// An enemy in a skirmish on the home map.
class FightEnemyActor : public Component {
public:
    KELP_FIELDS(ActorData)

    using RecycleAction = std::function<void(SceneObject&)>;

    void Init(const FightEnemyData& data, RecycleAction callBack);
    /// Hands its object back to whoever set it up.
    void RecycleObj() { Invoke(OnRecycleAction, Object()); }

    FightEnemyData ActorData;
    RecycleAction OnRecycleAction;
};

/// Puts enemies onto the home map.
class CreateEnemyController : public Component {
public:
    KELP_FIELDS(enemyRoot, enemyPerfabs)

    /// False only for a moment after it becomes active.
    bool CanCreateEnemy() const;
    /// From one of the templates, at random.
    void CreateEnemy(Vec3 pos);

    int enemyCount = 0;

private:
    void OnEnable() override;

    Ref<Transform> enemyRoot;
    std::vector<Ref<SceneObject>> enemyPerfabs;
    DateTime lastCreateEnemyTime;
};

} // namespace kelp

/*
 * Sets up skirmish enemies with their data and recycle callback, and spawns random ones from a
 * list of prefabs, with a short pause to test against.
 */
#include "home/skirmish/FightEnemyActor.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(FightEnemyActor);
KELP_COMPONENT(CreateEnemyController);

void FightEnemyActor::Init(const FightEnemyData& data, RecycleAction callBack) {
    ActorData = data;
    OnRecycleAction = std::move(callBack);
}

void CreateEnemyController::OnEnable() {
    // The pause counts from here, so CanCreateEnemy says no for the first 0.2 seconds after
    // enabling.
    lastCreateEnemyTime = Clock::Now();
}

bool CreateEnemyController::CanCreateEnemy() const {
    constexpr double Pause = 0.2; // seconds
    return (Clock::Now() - lastCreateEnemyTime).TotalSeconds() >= Pause;
}

void CreateEnemyController::CreateEnemy(Vec3 pos) {
    const int choice = Random::Range(0, static_cast<int>(enemyPerfabs.size()));
    // The checked at() throws on a bad index.
    SceneObject& enemy = Instantiate(*enemyPerfabs.at(choice), enemyRoot.Get());
    enemy.SetActive(true);
    enemy.GetTransform().SetPosition(pos);
    ++enemyCount;
}

} // namespace kelp

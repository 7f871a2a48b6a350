#pragma once

#include <unordered_set>

#include "core/app/ComponentSingleton.h"
#include "core/goods/RewardData.h"
#include "engine/scene/SceneObject.h"
#include "shooter/stage/Variate.h"

namespace kelp {

class Bullet;
class Enemy;
class Entity;
class Player;
struct SpawnerData;
enum class GameState : int;

/// One stage of the shooter: makes the mecha, enemies, bullets and drops as its children, steps them while the game
/// state is Playing, and decides the win.
class STGMain : public ComponentSingleton<STGMain> {
public:
    /// A new empty child at its parent's position.
    static SceneObject& AddEmpty(SceneObject& h, std::string n) {
        return SceneObject::Create(std::move(n), &h.GetTransform());
    }
    static SceneObject& AddEmpty(const Component& h, std::string n) { return AddEmpty(h.Object(), std::move(n)); }
    /// The same, carrying a new T.
    template <class T>
    static T& AddFunc(SceneObject& h, std::string n) {
        return AddEmpty(h, std::move(n)).Add<T>();
    }
    template <class T>
    static T& AddFunc(const Component& h, std::string n) {
        return AddFunc<T>(h.Object(), std::move(n));
    }

    /// Sets the current level up, and plays it unless the first-touch hint is still to be done.
    void Initialize();
    /// Hands enemies and bullets back to the pool and drops the timers.
    void UnloadFPS();
    void ResurgenceGame();
    /// Stops the mecha and every enemy where they are.
    void ClearMoveStates();

    /// Out of sight round the mecha. `id` is a row of EnemyDataConfig.
    Enemy& CreateEnemy(int id);
    void CreateEnemy(int id, int count);
    /// Inactive: the caller places, initialises and activates it. Null for a kind that the pool does not have.
    Bullet* CreateBullet(int id);
    void CreateDropItems(const Entity& ett);
    void CreateVenom(const Enemy& ett);

    void AddAward(const RewardData& val) { allAwards.push_back(val); }
    void AddAwards(const std::vector<RewardData>& val, bool clear);
    /// With `combine`, entries of the same goods are merged first.
    std::vector<RewardData>& GetGameAwards(bool combine);

    /// A dead enemy stays listed until the next step.
    const std::vector<Ref<Enemy>>& GetEnemies() const { return enemies; }
    int GetEnemyCount() const { return static_cast<int>(enemies.size()); }
    const std::vector<Ref<Bullet>>& GetBullets() const { return bullets; }
    Ref<Player> GetPlayer() const { return currentPlayer; }
    SpawnerData* GetSpawnerData() const { return currentSpawnerData; }

    Variate<int> playedTime; // whole seconds
    // Both are empty before Initialize.
    SpawnerData* currentSpawnerData = nullptr;
    Ref<Player> currentPlayer;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedStep() override;

    void OnGameStateChange(GameState old, GameState now);
    void OnOneSecond();
    void InnerUpdate(float delta);
    void CreatePlayer();
    /// Takes an object from the effect pool and lays it on the stage; null if the pool has none of that name.
    SceneObject* Drop(const std::string& name, Vec3 position);
    template <class T>
    void Enlist(std::vector<Ref<T>>& list, T& member);
    template <class T>
    void StepLiving(std::vector<Ref<T>>& list, float delta);

    std::vector<Ref<Bullet>> bullets;
    std::vector<Ref<Enemy>> enemies;
    std::unordered_set<const Component*> listed; // the members of both lists: one may be reused before it is swept out
    std::vector<RewardData> allAwards;
};

} // namespace kelp

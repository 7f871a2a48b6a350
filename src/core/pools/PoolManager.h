#pragma once

#include <list>

#include "core/app/ComponentSingleton.h"
#include "core/pools/ObjectRecycler.h"

namespace kelp {

/// One pool, as data: {"ID": "Bullet", "Template": "@home/Bullet", "InitialCapacity": 8}
struct ObjectPoolInfo {
    KELP_FIELDS(ID, Template, InitialCapacity)

    std::string ID;
    Ref<SceneObject> Template;
    int InitialCapacity = 0;
};

/// Finds object pools by their identifiers: its own, which last for the run, and those of every PoolList.
class PoolManager : public ComponentSingleton<PoolManager> {
public:
    KELP_FIELDS(_poolInfos)

    /// An active object, still under the pool's holder or wherever it was freed. Null when there is no such pool.
    SceneObject* CreateObject(std::string_view id);
    /// The object is freed after `duration` seconds of game time, unless its user has freed it by then.
    SceneObject* CreateObject(std::string_view id, float duration);
    /// Leaves the object under its present parent.
    void FreeObject(std::string_view id, SceneObject& object);
    /// Frees the object and moves it back under the pool's holder.
    void ReturnObject(std::string_view id, SceneObject& object);
    void FreeAllOfID(std::string_view id);
    void FreeAll();

    /// The pool's holder; null when there is no such pool.
    Transform* GetRootTransform(std::string_view id);
    const std::vector<ObjectPoolInfo>& PoolInfos() const { return _poolInfos; }

private:
    friend class PoolList;

    void HandleAwake() override { InitPool(_poolInfos, GetTransform()); }
    void InitPool(const std::vector<ObjectPoolInfo>& infos, Transform& parent);
    ObjectRecycler* FindPool(std::string_view id);
    ObjectRecycler* FindOpenPool(std::string_view id);
    static Routine FreeLater(Ref<RecyclableObject> recyclable, float duration);

    std::vector<ObjectPoolInfo> _poolInfos;
    // Several screens may bring a pool of one identifier; the oldest that still stands serves them all.
    std::map<std::string, std::list<ObjectRecycler>, std::less<>> _pools;
};

/// Brings pools with a scene, a screen or a base template. Their holders stand under this object and end with it.
class PoolList : public Component {
public:
    KELP_FIELDS(pools)

private:
    friend class PoolManager;

    void OnWake() override { Open(); }
    void Open();

    std::vector<ObjectPoolInfo> pools;
    bool isOpen = false;
};

} // namespace kelp

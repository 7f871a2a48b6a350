#include "core/pools/PoolManager.h"

#include "engine/scene/Scene.h"

namespace kelp {

KELP_COMPONENT(PoolManager);
KELP_COMPONENT(PoolList);

void PoolManager::InitPool(const std::vector<ObjectPoolInfo>& infos, Transform& parent) {
    for (const ObjectPoolInfo& info : infos) {
        if (!info.Template) {
            Log::Warning("The template of pool [{0}] is missing.", info.ID);
            continue;
        }
        _pools[info.ID].emplace_back(*info.Template, info.InitialCapacity, &SceneObject::Create(info.ID, &parent));
    }
}

ObjectRecycler* PoolManager::FindOpenPool(std::string_view id) {
    const auto found = _pools.find(id);
    if (found == _pools.end()) return nullptr;
    std::list<ObjectRecycler>& pools = found->second;
    pools.remove_if([](const ObjectRecycler& pool) { return !pool.Holder(); });
    return pools.empty() ? nullptr : &pools.front();
}

ObjectRecycler* PoolManager::FindPool(std::string_view id) {
    if (ObjectRecycler* pool = FindOpenPool(id)) return pool;
    // The caller may have woken before the list that brings its pool.
    for (PoolList* list : Scene::Current().FindAll<PoolList>()) list->Open();
    return FindOpenPool(id);
}

SceneObject* PoolManager::CreateObject(std::string_view id) {
    ObjectRecycler* pool = FindPool(id);
    return pool ? pool->GetNextFree() : nullptr;
}

SceneObject* PoolManager::CreateObject(std::string_view id, float duration) {
    SceneObject* object = CreateObject(id);
    if (object) StartRoutine(FreeLater(object->Get<RecyclableObject>(), duration));
    return object;
}

Routine PoolManager::FreeLater(Ref<RecyclableObject> recyclable, float duration) {
    const unsigned lease = recyclable->Lease();
    co_yield Wait::Seconds(duration);
    if (recyclable && recyclable->Lease() == lease) recyclable->SetIsAvailabe(true);
}

void PoolManager::FreeObject(std::string_view id, SceneObject& object) {
    if (FindOpenPool(id)) ObjectRecycler::FreeObject(&object);
}

void PoolManager::ReturnObject(std::string_view id, SceneObject& object) {
    const ObjectRecycler* pool = FindOpenPool(id);
    if (!pool) return;
    ObjectRecycler::FreeObject(&object);
    if (!object.IsActiveSelf()) object.GetTransform().SetParent(pool->Holder(), Keep::Local);
}

void PoolManager::FreeAllOfID(std::string_view id) {
    if (ObjectRecycler* pool = FindOpenPool(id)) pool->FreeAllObjects();
}

void PoolManager::FreeAll() {
    for (const auto& entry : _pools) FreeAllOfID(entry.first);
}

Transform* PoolManager::GetRootTransform(std::string_view id) {
    const ObjectRecycler* pool = FindPool(id);
    return pool ? pool->Holder() : nullptr;
}

void PoolList::Open() {
    if (!std::exchange(isOpen, true)) PoolManager::Instance().InitPool(pools, GetTransform());
}

} // namespace kelp

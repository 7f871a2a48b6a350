#include "core/pools/ObjectRecycler.h"

#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(RecyclableObject);

void RecyclableObject::SetIsAvailabe(bool isAvailable) {
    _isAvailable = isAvailable;
    if (!isAvailable) ++lease;
    Object().SetActive(!isAvailable);
}

ObjectRecycler::ObjectRecycler(SceneObject& objectToRecycle, int initialCapacity, SceneObject* holder,
                               Callback onInstantiate)
    : OnInstantiate(std::move(onInstantiate)), _objectToRecycle(objectToRecycle), _parentObject(holder) {
    for (int i = 0; i < initialCapacity; ++i) InstantiateNewRecyclable();
}

Transform* ObjectRecycler::Holder() const {
    return _parentObject ? &_parentObject->GetTransform() : nullptr;
}

RecyclableObject& ObjectRecycler::InstantiateNewRecyclable() {
    SceneObject& copy = Instantiate(*_objectToRecycle, Holder());
    auto& recyclable = copy.Add<RecyclableObject>();
    recyclable.SetIsAvailabe(true);
    _objectList.emplace_back(recyclable);
    Invoke(OnInstantiate, copy);
    return recyclable;
}

SceneObject* ObjectRecycler::GetNextFree(bool forbidGrowth) {
    const auto oldestFree = std::ranges::find_if(_objectList, [](const Ref<RecyclableObject>& entry) {
        return entry && entry->IsAvailabe() && !entry->Object().IsDoomed();
    });
    RecyclableObject* next = oldestFree != _objectList.end() ? oldestFree->Get() : nullptr;
    if (!next && forbidGrowth) return nullptr;
    if (!next) {
        std::erase(_objectList, Ref<RecyclableObject>()); // those that ended with the scene they were taken into
        next = &InstantiateNewRecyclable();
    }
    next->SetIsAvailabe(false);
    return &next->Object();
}

void ObjectRecycler::FreeObject(SceneObject* object) {
    if (!object) return;
    if (auto* recyclable = object->Find<RecyclableObject>())
        recyclable->SetIsAvailabe(true);
    else
        Log::Error("Try to free [{0}] that is not recyclable.", object->Name());
}

void ObjectRecycler::FreeAllObjects() {
    for (const Ref<RecyclableObject>& entry : std::vector(_objectList)) { // an object's hooks may use the pool
        if (!entry) {
            Log::Warning("An object from recycler [{0}] is already destroyed.",
                         _parentObject ? _parentObject->Name() : "");
            continue;
        }
        entry->SetIsAvailabe(true);
        if (entry->GetTransform().Parent() != Holder()) entry->GetTransform().SetParent(Holder(), Keep::Local);
    }
}

void ObjectRecycler::DestroyAllObjects() {
    for (const Ref<RecyclableObject>& entry : std::exchange(_objectList, {}))
        if (entry) DestroyObject(entry->Object());
    if (_parentObject) DestroyObject(*_parentObject);
}

void ObjectRecycler::DestroyObject(SceneObject& object) {
    object.Destroy();
}

} // namespace kelp

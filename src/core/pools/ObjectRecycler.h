#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// On every pooled object: whether it is free, and so inactive, or taken.
class RecyclableObject : public Component {
public:
    bool IsAvailabe() const { return _isAvailable; }
    void SetIsAvailabe(bool isAvailable);
    /// How often the object has been handed out; tells one use of it from the next.
    unsigned Lease() const { return lease; }

private:
    bool _isAvailable = false;
    unsigned lease = 0;
};

/// One pool of copies of a template. It grows when all are taken and never shrinks.
class ObjectRecycler {
public:
    using Callback = std::function<void(SceneObject&)>;

    /// New objects are put under `holder`, which may be null.
    ObjectRecycler(SceneObject& objectToRecycle, int initialCapacity, SceneObject* holder, Callback onInstantiate = {});

    /// The oldest free object, now active. Null only if there is none and growth is forbidden.
    SceneObject* GetNextFree(bool forbidGrowth = false);
    /// The object becomes free in the pool that made it, and stays under its present parent.
    static void FreeObject(SceneObject* object);
    /// Also moves them back under the holder.
    void FreeAllObjects();
    /// Destroys the holder too.
    void DestroyAllObjects();
    static void DestroyObject(SceneObject& object);

    const std::vector<Ref<RecyclableObject>>& GetObjectList() const { return _objectList; }
    /// Null without a holder, or once it is destroyed.
    Transform* Holder() const;

    /// Given each new object.
    Callback OnInstantiate;

private:
    RecyclableObject& InstantiateNewRecyclable();

    std::vector<Ref<RecyclableObject>> _objectList; // oldest first
    Ref<SceneObject> _objectToRecycle;
    Ref<SceneObject> _parentObject;
};

} // namespace kelp

#pragma once

#include <deque>

#include "core/app/ComponentSingleton.h"
#include "shooter/values/Interfaces.h"

namespace kelp {

/// Keeps mechas, enemies, bullets and poison pools between uses, for the whole run. Their templates lie in
/// data/templates/Entities/KIND/, each with an IIdentify component on its root.
class STGPool : public ComponentSingleton<STGPool> {
public:
    /// Loads the templates and, a frame later, fills the queues.
    Routine Initialize();

    /// Inactive and still under the pool; it wakes when it is first activated. Throws for an unknown kind and id.
    SceneObject& GetEntity(EntityType type, int id);
    SceneObject& GetEntity(const IIdentify& info) { return GetEntity(info.GetEntityType(), info.GetId()); }
    bool TryGetEntity(EntityType type, int id, SceneObject*& obj);
    bool TryGetEntity(const IIdentify& info, SceneObject*& obj) {
        return TryGetEntity(info.GetEntityType(), info.GetId(), obj);
    }

    /// Deactivates and parks an object. Handing back one that is parked already does nothing.
    void DestroyEntity(EntityType type, int id, SceneObject& obj);
    void DestroyEntity(const IIdentify& info, SceneObject& obj) {
        DestroyEntity(info.GetEntityType(), info.GetId(), obj);
    }

private:
    using Key = std::pair<EntityType, int>;

    void HandleAwake() override;
    void LoadTemplates(EntityType type);
    SceneObject& MakeEntity(const Key& key);

    std::map<Key, Ref<SceneObject>> templates;
    std::map<Key, std::deque<Ref<SceneObject>>> entities; // parked, the oldest first
};

} // namespace kelp

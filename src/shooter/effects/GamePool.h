#pragma once

#include <deque>
#include <map>
#include <set>

#include "core/app/ComponentSingleton.h"
#include "core/pools/TemplateInfo.h"

namespace kelp {

/// The shooter's ready-made effects, pickups and weapon skins, by name, kept across scenes.
/// The last object of a name never leaves the pool: more are copied from it.
class GamePool : public ComponentSingleton<GamePool> {
public:
    KELP_FIELDS(templateInfos, foldersUnderResources)

    /// Makes the copies that the two lists ask for.
    void Initialize();

    /// An active object, still under the pool; null when the pool has none of that name.
    SceneObject* Create(const std::string& name);
    bool TryCreate(const std::string& name, SceneObject*& obj) { return (obj = Create(name)) != nullptr; }
    /// Takes an object back. One that is back already stays as it is.
    void Destroy(SceneObject* obj);

private:
    void HandleAwake() override;
    void Preload(const SceneObject& original, int count, std::set<std::string>& takenNames);
    SceneObject& Copy(const SceneObject& original, const std::string& name);
    void Park(SceneObject& obj);

    std::vector<TemplateInfo> templateInfos;
    std::vector<PathInfo> foldersUnderResources;
    std::map<std::string, std::deque<Ref<SceneObject>>> pools;
};

} // namespace kelp

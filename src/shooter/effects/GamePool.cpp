/*
 * Keeps a queue of inactive objects for each name and lends them out. Preload fills the queues
 * from the templates, Create takes from the front, and Destroy parks an object at the back again.
 * The object's own name is the key on its way back, so it must not be renamed while it is out.
 */
#include "shooter/effects/GamePool.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"

namespace kelp {

KELP_COMPONENT(GamePool);

void GamePool::HandleAwake() {
    Object().KeepAcrossScenes();
    Initialize();
}

void GamePool::Initialize() {
    // Both lists share this set, so a template listed directly wins over one of the same name in a
    // folder.
    std::set<std::string> takenNames;
    for (const TemplateInfo& info : templateInfos) Preload(*info.Template, info.preLoadCount, takenNames);
    for (const PathInfo& folder : foldersUnderResources)
        for (const SceneObject* original : Templates::InFolder(folder.path))
            Preload(*original, folder.preLoadCount, takenNames);
    Log::Info("GamePool loaded count: {0}", takenNames.size());
}

void GamePool::Preload(const SceneObject& original, int count, std::set<std::string>& takenNames) {
    const std::string name(Trim(original.Name()));
    if (!takenNames.insert(name).second) {
        Log::Error("GamePool has two templates named {0}", name);
        return;
    }
    // With a count of 0 no queue comes into being, and Create then reports the name as not in the
    // pool.
    for (int i = 0; i < count; ++i) Park(Copy(original, name));
}

SceneObject& GamePool::Copy(const SceneObject& original, const std::string& name) {
    SceneObject& copy = Instantiate(original, &GetTransform());
    copy.SetName(name);
    return copy;
}

SceneObject* GamePool::Create(const std::string& name) {
    const auto pool = pools.find(name);
    if (pool == pools.end()) {
        Log::Info("{0} is not in the pool.", name);
        return nullptr;
    }
    std::deque<Ref<SceneObject>>& queue = pool->second;
    // A queue is never empty: Park creates it with its first object, and the last one is only
    // copied. With three parked, two calls take objects out and the third makes a copy, which
    // joins the queue when it is destroyed.
    SceneObject* obj = &*queue.front();
    if (queue.size() > 1) {
        queue.pop_front();
    } else {
        Log::Info("New object({0}) into pool.", name);
        obj = &Copy(*obj, name);
    }
    obj->SetActive(true);
    return obj;
}

// Inactive and directly under the pool means parked already, which keeps an object from being
// queued twice. Hand objects back while they are still active, or they are taken for parked.
void GamePool::Destroy(SceneObject* obj) {
    if (!obj)
        Log::Error("Invalid way to destroy pool object.");
    else if (obj->IsActiveSelf() || obj->GetTransform().Parent() != &GetTransform())
        Park(*obj);
}

void GamePool::Park(SceneObject& obj) {
    obj.SetActive(false);
    if (obj.GetTransform().Parent() != &GetTransform()) obj.GetTransform().SetParent(&GetTransform());
    pools[obj.Name()].emplace_back(obj);
}

} // namespace kelp

/*
 * Parks entities under this object in one queue per type and template id, so that play reuses them
 * before building more. Initialize has to load the templates first, since MakeEntity copies them,
 * but the queues may still be empty, because GetEntity then copies on demand. DestroyEntity adds
 * at the back and GetEntity takes from the front, so the object that has been parked longest goes
 * out first.
 */
#include "shooter/stage/STGPool.h"

#include "engine/scene/Templates.h"

namespace kelp {

KELP_COMPONENT(STGPool);

namespace {

/// How many of each template are made in advance.
const std::map<EntityType, int> preloadCount{
    {EntityType::Mecha, 10}, {EntityType::Enemy, 50}, {EntityType::Bullet, 100}, {EntityType::Venom, 25}};
/// This many always stay parked, so that what has just been handed back gets a rest.
constexpr std::size_t Reserve = 10;

} // namespace

void STGPool::HandleAwake() {
    Object().KeepAcrossScenes();
}

Routine STGPool::Initialize() {
    for (const auto& [type, count] : preloadCount) LoadTemplates(type);
    co_yield Wait::EndOfFrame();
    for (const auto& [key, original] : templates)
        for (int i = 0; i < preloadCount.at(key.first); ++i) entities[key].emplace_back(MakeEntity(key));
}

void STGPool::LoadTemplates(EntityType type) {
    for (SceneObject* original : Templates::InFolder("Entities/" + EnumName(type))) {
        original->SetActive(false); // so that its copies sleep until they are needed
        const int id = original->Get<IIdentify>().GetId();
        // The first template of an id is kept; a later one with the same id is logged and never
        // copied.
        if (!templates.emplace(Key(type, id), original).second) Log::Error("Duplicate({0}) Id({1})", type, id);
    }
}

SceneObject& STGPool::MakeEntity(const Key& key) {
    const auto found = templates.find(key);
    if (found == templates.end()) throw DataError(Format("no {0} template has the id {1}", key.first, key.second));
    return Instantiate(*found->second, &GetTransform());
}

SceneObject& STGPool::GetEntity(EntityType type, int id) {
    std::deque<Ref<SceneObject>>& parked = entities[{type, id}];
    // With 11 parked the oldest goes out and 10 stay. With 10 or fewer the queue is left alone and
    // a new copy is made.
    if (parked.size() <= Reserve) return MakeEntity({type, id});
    SceneObject& oldest = *parked.front();
    parked.pop_front();
    return oldest;
}

bool STGPool::TryGetEntity(EntityType type, int id, SceneObject*& obj) {
    obj = templates.contains({type, id}) ? &GetEntity(type, id) : nullptr;
    return obj != nullptr;
}

void STGPool::DestroyEntity(EntityType type, int id, SceneObject& obj) {
    // Queued twice, one object could be given to two callers.
    if (obj.GetTransform().Parent() == &GetTransform() && !obj.IsActiveSelf()) return;
    obj.SetActive(false);
    obj.GetTransform().SetParent(&GetTransform(), Keep::Local);
    entities[{type, id}].emplace_back(obj);
}

} // namespace kelp

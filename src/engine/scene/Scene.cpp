/*
 * Drives the per-frame hooks of active components, frees destroyed objects and swaps scenes. A
 * component waits in unstarted until the next hook pass starts it, and then sits in the lists of
 * its hooks, with its places kept in hookSlots. Destruction is put off: objects and components
 * gather in queues, and DestroyDoomed runs the last hooks before it frees anything. LoadRequested
 * empties the old scene this way before it builds the new one.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/ObjectBuilder.h"

namespace kelp {
namespace {

int CountTree(const Transform& root) {
    int count = 1;
    for (const Transform* child : root.Children()) count += CountTree(*child);
    return count;
}

} // namespace

// Roots that share a name are tried in turn: "A/B" goes on to a second A when the first has no B.
SceneObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* root : roots) {
        if (root->Object().Name() != path.substr(0, slash)) continue;
        if (Transform* found = slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1)))
            return &found->Object();
    }
    return nullptr;
}

int Scene::CountObjects() const {
    int count = 0;
    for (const Transform* root : roots) count += CountTree(*root);
    return count;
}

void Scene::List(Component& component) {
    if (!component.started) {
        unstarted.emplace_back(component);
        return;
    }
    for (std::size_t hook = 0; hook < hookLists.size(); ++hook) {
        // An index here means already listed; any other mark left by Unlist keeps the component
        // out of this hook's list.
        if (component.hookSlots[hook] != Component::NotListed) continue;
        component.hookSlots[hook] = static_cast<int>(hookLists[hook].components.size());
        hookLists[hook].components.push_back(&component);
    }
}

void Scene::Unlist(Component& component) {
    for (const auto hook : {Component::EachFixedStep, Component::EachFrame, Component::EachLateFrame})
        if (component.hookSlots[hook] >= 0) Unlist(component, hook, Component::NotListed);
}

void Scene::Unlist(Component& component, Component::FrameHook hook, int mark) {
    // The place is emptied, not erased, since RunHook may be walking the list and the slots of
    // later components must stay right.
    hookLists[hook].components[std::exchange(component.hookSlots[hook], mark)] = nullptr;
    hookLists[hook].hasGaps = true;
}

void Scene::StartNewComponents() {
    for (std::size_t i = 0; i < unstarted.size(); ++i) { // OnStart may add more
        Component* component = unstarted[i].Get();
        // One that is inactive by now is dropped with started still false, so a later List queues
        // it again. One queued twice starts once.
        if (!component || !component->active || std::exchange(component->started, true)) continue;
        List(*component);
        component->Call([component] { component->OnStart(); });
    }
    unstarted.clear();
}

void Scene::RunHook(Component::FrameHook hook) {
    static constexpr std::array Hooks{&Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame};
    StartNewComponents();
    CloseGaps(hook);
    const std::vector<Component*>& components = hookLists[hook].components;
    // The count is taken before the first hook, so a component listed during the pass waits for
    // the next, while one unlisted during it is null and skipped.
    for (std::size_t i = 0, count = components.size(); i < count; ++i)
        if (Component* component = components[i]) component->Call([&] { (component->*Hooks[hook])(); });
}

void Scene::CloseGaps(Component::FrameHook hook) {
    HookList& list = hookLists[hook];
    if (!std::exchange(list.hasGaps, false)) return;
    // Places A, null, C become A, C, and the loop below moves C's slot from 2 to 1.
    std::erase(list.components, nullptr);
    int slot = 0;
    for (Component* component : list.components) component->hookSlots[hook] = slot++;
}

void Scene::Retire(const std::vector<Component*>& components) {
    // All are disabled before any is destroyed, and they can still find each other while that happens.
    for (Component* component : components) component->SetEnabled(false);
    for (Component* component : components) {
        // Marked before its hook runs, so OnDestroy comes at most once even if the component is
        // retired again.
        if (std::exchange(component->destroyed, true)) continue;
        component->UpdateActive();
        component->StopRoutines();
        if (component->woken) component->Call([component] { component->OnDestroy(); });
    }
}

void Scene::DestroyDoomed() {
    while (!doomedObjects.empty()) {
        const std::vector<Ref<SceneObject>> objects = std::exchange(doomedObjects, {});
        const auto survivors = [&objects] {
            std::vector<Component*> all;
            for (const Ref<SceneObject>& object : objects)
                if (object) object->Collect(Search::IncludeInactive, all);
            return all;
        };
        // Again and again, since a component's last hooks may put something new under a doomed object.
        for (std::vector<Component*> left = survivors(); !left.empty(); left = survivors()) Retire(left);
        for (const Ref<SceneObject>& object : objects) {
            // An earlier delete in this batch may have taken this object along as a descendant.
            if (!object) continue;
            Transform* parent = object->GetTransform().Parent();
            delete object.Get();
            if (parent) parent->Object().Tell(&Component::OnChildrenChange);
        }
    }
    for (const Ref<Component>& removed : std::exchange(removedComponents, {}))
        if (const Component* component = removed.Get())
            std::erase_if(component->Object().components, [&](const auto& other) { return other.get() == component; });
}

void Scene::DestroyRoots(bool alsoKept) {
    constexpr int MaxRounds = 10; // what the dying create dies with them
    for (int round = 0; round < MaxRounds; ++round) {
        for (Transform* root : roots)
            if (alsoKept || !root->Object().kept) root->Object().Destroy();
        if (doomedObjects.empty()) return;
        DestroyDoomed();
    }
    ReportFault("objects keep creating each other as they are destroyed");
}

void Scene::LoadRequested() {
    if (!requested) return;
    // Cleared first, so a Load called from the hooks below stays for the next call.
    const std::string next = *std::exchange(requested, std::nullopt);
    // Read first: a scene that cannot be read leaves the present one standing.
    ObjectBuilder builder = ObjectBuilder::ForScene(next);
    Guarded("leaving the scene", [this] { OnUnloading.Raise(); });
    DestroyRoots(false);
    name = next;
    std::vector<Component*> components;
    // Every object gets its active state before the first component wakes, so no waking component
    // sees a half-switched scene.
    for (SceneObject* root : builder.Build()) root->UpdateActiveInScene(components);
    SceneObject::Settle(components);
    OnLoaded.Raise();
}

} // namespace kelp

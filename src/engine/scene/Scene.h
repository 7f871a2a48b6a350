#pragma once

#include <array>
#include <optional>

#include "engine/scene/SceneObject.h"

namespace kelp {

/// All objects of the run: those of the loaded scene, those kept across scenes, and the templates.
class Scene {
public:
    static Scene& Current() { return PerRun<Scene>(); }

    /// Empty before the first load.
    const std::string& Name() const { return name; }
    /// Replaces the scene with data/scenes/NAME.json at the end of the frame. The last request counts.
    void Load(std::string sceneName) { requested = std::move(sceneName); }
    /// Raised while the old scene is still whole.
    Event<> OnUnloading;
    /// Raised when the new scene's objects are awake and enabled.
    Event<> OnLoaded;

    const std::vector<Transform*>& Roots() const { return roots; }
    /// By its whole path, active or not; null if there is none.
    SceneObject* Find(std::string_view path) const;
    /// Searches every object: for start-up and tools, not for each frame.
    template <class T>
    T* FindFirst(Search search = Search::ActiveOnly) const {
        for (const Transform* root : roots)
            if (T* found = root->Object().FindInChildren<T>(search)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<T*> all;
        for (const Transform* root : roots)
            for (T* found : root->Object().FindAllInChildren<T>(search)) all.push_back(found);
        return all;
    }
    int CountObjects() const;

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;
    friend class Transform;

    /// The active components that have one per-frame hook. One that leaves keeps its place, as null, until the
    /// next pass, so that hooks can enable and disable freely.
    struct HookList {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    std::vector<Transform*>& RootList(bool ofTemplates) { return ofTemplates ? templateRoots : roots; }
    void List(Component& component);
    void Unlist(Component& component);
    void Unlist(Component& component, Component::FrameHook hook, int mark);
    void StartNewComponents();
    void RunHook(Component::FrameHook hook);
    void CloseGaps(Component::FrameHook hook);

    /// Disables the components and tells them of their end.
    static void Retire(const std::vector<Component*>& components);
    void DestroyDoomed();
    void DestroyRoots(bool alsoKept);
    void LoadRequested();

    std::string name;
    std::optional<std::string> requested;
    std::vector<Transform*> roots;
    std::vector<Transform*> templateRoots;
    std::vector<Ref<Component>> unstarted;
    std::array<HookList, Component::FrameHookCount> hookLists;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> removedComponents;
};

} // namespace kelp

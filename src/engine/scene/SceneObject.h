#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/scene/UiRect.h"

namespace kelp {

/// Which objects a search of the hierarchy looks at.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of the scene that carries components. It is owned by its parent, or by the scene, and is only ever
/// freed at the end of a frame: a plain pointer or reference to one is good for the current call.
///
/// A *template* is a tree of objects outside the scene. It never wakes, and is there to be copied by Instantiate.
class SceneObject final : public Tracked {
public:
    /// A new, active, empty object. It is an interface rectangle if its parent is one.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    static SceneObject& CreateRect(std::string name, Transform* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;
    int Layer() const { return layer; }
    /// 0 to 31; decides which cameras draw the object and what its colliders meet.
    void SetLayer(int newLayer) { layer = newLayer; }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    bool IsTemplate() const { return isTemplate; }

    Transform& GetTransform() const { return *transform; }
    /// Throws unless this is an interface rectangle.
    UiRect& GetRect() const;

    /// The object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Switched on, like everything above it.
    bool IsActiveInScene() const { return activeInScene; }
    /// Components wake, and are enabled or disabled, inside this call: parents first, all waking before enabling.
    void SetActive(bool active);

    /// Destroys the object and everything under it at the end of the frame.
    void Destroy();
    /// Whether Destroy was called on this object or one above it.
    bool IsDoomed() const;
    /// Lets the root of this object's tree survive scene changes.
    void KeepAcrossScenes();

    /// On an active object the component wakes and is enabled inside this call.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    /// Disables the component now and frees it at the end of the frame.
    void Remove(Component& component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component of a class or interface, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get()); found && !component->destroyed) return found;
        return nullptr;
    }
    /// As Find, but throws when there is none.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    /// On this object or below it, depth first.
    template <class T>
    T* FindInChildren(Search search = Search::ActiveOnly) const {
        if (search == Search::ActiveOnly && !activeInScene) return nullptr;
        if (T* found = Find<T>()) return found;
        for (const Transform* child : transform->Children())
            if (T* found = child->Object().FindInChildren<T>(search)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> all;
        for (Component* component : ComponentsInTree(search))
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        return all;
    }
    /// On this object or the nearest one above it, active or not.
    template <class T>
    T* FindInParents() const {
        if (T* found = Find<T>()) return found;
        return transform->Parent() ? transform->Parent()->Object().FindInParents<T>() : nullptr;
    }
    /// The components of this object and of those below it, depth first.
    std::vector<Component*> ComponentsInTree(Search search) const;

private:
    friend class ObjectBuilder;
    friend class Scene;
    friend class Transform;
    friend class UiRect;
    friend SceneObject& Instantiate(const SceneObject& original, Transform* parent);

    /// Makes the object dormant: nothing in it wakes before Refresh.
    SceneObject(std::string name, Transform* parent, bool isRect, bool isTemplate);

    Component& Attach(std::unique_ptr<Component> component);
    SceneObject& CopyTree(Transform* parent, CopyMap& copies) const;
    void CopyFields(const CopyMap& copies) const;
    /// Brings the active state of this tree in line with its switches and its parent.
    void Refresh();
    void UpdateActiveInScene(std::vector<Component*>& changed);
    static void Settle(const std::vector<Component*>& changed);
    void AfterMove(Transform* oldParent);
    void Tell(void (Component::*hook)());
    void TellTree(void (Component::*hook)());
    void TellParent();
    void Collect(Search search, std::vector<Component*>& all) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string name;
    std::string tag;
    std::vector<std::unique_ptr<Component>> components;
    Transform* transform = nullptr;
    int layer = 0;
    bool activeSelf = true;
    bool activeInScene = false;
    bool isTemplate = false;
    bool doomed = false;
    bool kept = false;
};

/// Copies a template or a live object, with everything under it, and keeps its name and local placement. The copy
/// gets the values of the declared fields; references within the original lead to the same parts of the copy.
/// If it is active in the scene, it wakes inside this call.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);

namespace detail {
Component& InstantiateWith(const Component& original, Transform* parent);
}

/// Copies the object that carries `original`, and returns the copy's counterpart of it.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Transform* parent = nullptr) {
    return static_cast<T&>(detail::InstantiateWith(original, parent));
}

} // namespace kelp

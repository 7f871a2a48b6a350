#pragma once

#include <map>
#include <typeindex>

#include "core/app/Singleton.h"
#include "core/elements/SceneElement.h"

namespace kelp {

/// Finds scene elements by their exact class or their ID.
class SceneElementManager : public Singleton<SceneElementManager> {
public:
    /// Being asked for is all the registry needs.
    void Init() {}

    /// Registers, fills and initialises the element, unless its ID is taken.
    void RegisterElement(SceneElement& element, const std::any& data = {});
    bool TryAddElementToDictioinary(SceneElement& element);
    void UnregisterElement(SceneElement& element);
    bool ContainsElement(const SceneElement& element) const { return Find(element.ID) != nullptr; }

    /// The ID decides only among several elements of the class; without one the first registered is taken.
    SceneElement* Resolve(const std::type_info& type, const std::string& id = {}) const;
    template <class T>
    T* Resolve() const {
        return static_cast<T*>(Resolve(typeid(T)));
    }
    void InjectDependencies(Ref<SceneElement> targetElement) const;

    void ClearElements();

private:
    friend Singleton;
    SceneElementManager() = default;

    SceneElement* Find(const std::string& id) const;

    std::map<std::type_index, std::vector<Ref<SceneElement>>> _typeToElements; // in the order of registration
    std::map<std::string, Ref<SceneElement>> _idToElement;
};

} // namespace kelp

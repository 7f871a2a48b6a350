/*
 * Keeps two indexes of elements, one by exact class and one by ID, that are filled and emptied
 * together. Registering claims the ID, fills the marked members through Resolve and then runs
 * Init; an element whose ID is taken goes no further than the first step. Both indexes hold Refs,
 * and lookups treat one whose element is gone as absent.
 */
#include "core/elements/SceneElementManager.h"

namespace kelp {

void SceneElementManager::RegisterElement(SceneElement& element, const std::any& data) {
    if (!TryAddElementToDictioinary(element)) return;
    InjectDependencies(element);
    element.Init(data);
}

bool SceneElementManager::TryAddElementToDictioinary(SceneElement& element) {
    if (ContainsElement(element)) {
        Log::Error("An element with the same id [{0}] already exists.", element.ID);
        return false;
    }
    _typeToElements[typeid(element)].emplace_back(element);
    // Assigns rather than inserts, because the ID may still have an entry with a null Ref, which
    // counts as free.
    _idToElement[element.ID] = element;
    return true;
}

void SceneElementManager::UnregisterElement(SceneElement& element) {
    // By identity: an element that was refused must not take the rightful holder of its ID along.
    if (Find(element.ID) != &element) {
        Log::Error("Element manager doesn't contain an element with ID [{0}]", element.ID);
        return;
    }
    // Runs while the element is still in both indexes, so Free can still look it up.
    element.Free();
    _idToElement.erase(element.ID);
    auto& ofType = _typeToElements[typeid(element)];
    std::erase(ofType, &element);
    if (ofType.empty()) _typeToElements.erase(typeid(element));
}

SceneElement* SceneElementManager::Resolve(const std::type_info& type, const std::string& id) const {
    const auto found = _typeToElements.find(type);
    if (found == _typeToElements.end()) return nullptr;
    std::vector<Ref<SceneElement>> living = found->second;
    std::erase(living, static_cast<const SceneElement*>(nullptr));
    if (living.empty()) return nullptr;
    // A single living element is returned whatever ID was asked for. With several, Find searches
    // all classes, and the cast in InjectElementAttribute turns a hit of the wrong class into
    // null.
    return living.size() > 1 && !id.empty() ? Find(id) : living.front().Get();
}

void SceneElementManager::InjectDependencies(Ref<SceneElement> targetElement) const {
    if (!targetElement) return;
    for (const InjectElementAttribute& member : targetElement->InjectedMembers())
        member.assign(Resolve(*member.type, member.Name));
}

void SceneElementManager::ClearElements() {
    _typeToElements.clear();
    _idToElement.clear();
}

SceneElement* SceneElementManager::Find(const std::string& id) const {
    const auto found = _idToElement.find(id);
    return found == _idToElement.end() ? nullptr : found->second.Get();
}

} // namespace kelp

#pragma once

#include <any>

#include "engine/scene/Component.h"

namespace kelp {

class SceneElement;

/// Marks a member of an element that the registry fills with another element: the one of the member's class or,
/// when there are several of that class, the one whose ID is `Name`.
struct InjectElementAttribute {
    template <class T>
    InjectElementAttribute(Ref<T>& member, std::string name = {})
        : Name(std::move(name)),
          type(&typeid(T)),
          assign([&member](SceneElement* element) { member = dynamic_cast<T*>(element); }) {}

    std::string Name;
    const std::type_info* type;
    std::function<void(SceneElement*)> assign;
};

/// A feature of a scene that others can find through the SceneElementManager.
class SceneElement : public Component {
public:
    KELP_FIELDS(ID)

    virtual void Init(const std::any& data) = 0;
    /// The element is being unregistered.
    virtual void Free() {}
    /// The members to fill before Init. An override adds its own to those of its base class.
    virtual std::vector<InjectElementAttribute> InjectedMembers() { return {}; }

    std::string ID; // unique in the registry
};

/// Registers some elements for as long as its object lives. All are registered and filled before the first Init.
class SceneElementConfig : public Component {
public:
    KELP_FIELDS(_elements)

    const std::vector<Ref<SceneElement>>& Elements() const { return _elements; }

private:
    void OnWake() override;
    void OnDestroy() override;

    std::vector<Ref<SceneElement>> _elements;
};

/// Marks an object in a scene; it has no behaviour.
class MonitorSceneElement : public Component {};

} // namespace kelp

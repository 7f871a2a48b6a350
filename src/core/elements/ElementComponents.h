#pragma once

#include <memory>
#include <typeindex>

#include "core/elements/SceneElement.h"

namespace kelp {

class IElementComponents;

/// A model, view or controller of a scene element. The classes that implement it are Tracked.
class IElementComponent {
public:
    virtual ~IElementComponent() = default;

    virtual bool IsInited() const = 0;
    virtual void Init(SceneElement& context, IElementComponents& container) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

/// A set of an element's components, one of each exact class.
class IElementComponents : public Tracked {
public:
    /// Initialises a component that the scene owns, and replaces any other of its class.
    virtual void Add(IElementComponent* component) = 0;
    /// The same for a plain object, which the set keeps alive.
    virtual void Add(std::shared_ptr<IElementComponent> component) = 0;
    /// Removes whatever is stored under the component's class.
    virtual void Remove(IElementComponent* component) = 0;

    /// Throws unless there is one of exactly this class.
    template <class Wanted>
    Wanted& Get() const {
        return dynamic_cast<Wanted&>(GetOfType(typeid(Wanted)));
    }

private:
    virtual IElementComponent& GetOfType(const std::type_info& type) const = 0;
};

/// The models, the views or the controllers of the element T.
template <class T>
class ElementComponents : public IElementComponents {
public:
    explicit ElementComponents(T& context) : _context(context) {}

    T& Context() const { return _context; }
    std::vector<Ref<IElementComponent>> Components() const {
        std::vector<Ref<IElementComponent>> all;
        for (const Entry& entry : _components)
            if (entry.component) all.push_back(entry.component);
        return all;
    }
    template <class Wanted>
    bool Contains() const {
        return static_cast<bool>(Find(typeid(Wanted)));
    }

    void Add(IElementComponent* component) override { Store(component, nullptr); }
    void Add(std::shared_ptr<IElementComponent> component) override { Store(component.get(), component); }
    void Remove(IElementComponent* component) override {
        if (component)
            Erase(typeid(*component));
        else
            Log::Error("Tried to remove a null component.");
    }

private:
    struct Entry {
        std::type_index type;
        Ref<IElementComponent> component;
        std::shared_ptr<IElementComponent> owned; // null for a scene component
    };

    IElementComponent& GetOfType(const std::type_info& type) const override { return *Find(type); }

    Ref<IElementComponent> Find(std::type_index type) const {
        const auto found = std::ranges::find(_components, type, &Entry::type);
        return found == _components.end() ? nullptr : found->component;
    }
    void Erase(std::type_index type) {
        std::erase_if(_components, [type](const Entry& entry) { return entry.type == type; });
    }
    void Store(IElementComponent* component, std::shared_ptr<IElementComponent> owned) {
        if (!component) {
            Log::Error("Tried to add a null view for Element type [{0}].", TypeName(typeid(_context)));
            return;
        }
        component->Init(_context, *this);
        Erase(typeid(*component));
        _components.push_back({typeid(*component), component, std::move(owned)});
    }

    T& _context;
    std::vector<Entry> _components; // in the order they were added
};

/// What all kinds of element components share: they know the set they are in.
class ElementSetMember : public IElementComponent {
public:
    bool IsInited() const override { return isInited; }
    /// Another member of the same set.
    template <class Wanted>
    Wanted& Get() const {
        return _components->Get<Wanted>();
    }

protected:
    Ref<IElementComponents> _components;
    bool isInited = false;
};

/// A view or controller of the element T that is a plain object.
template <class T>
class ElementComponent : public Tracked, public ElementSetMember {
public:
    T& Context() const { return *_context; }
    bool IsActive() const { return isActive; }

    void Init(SceneElement& context, IElementComponents& container) override {
        _components = container;
        _context = dynamic_cast<T*>(&context);
        OnInit();
        isInited = true;
    }
    void Activate() override {
        if (isActive) return;
        OnActivate();
        isActive = true;
    }
    void Deactivate() override {
        if (std::exchange(isActive, false)) OnDeactivate();
    }

protected:
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnInit() {}

private:
    Ref<T> _context;
    bool isActive = false;
};

} // namespace kelp

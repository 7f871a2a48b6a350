#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// The part of ComponentSingleton that is the same for every class.
class ComponentSingletonBase : public Component {
public:
    static bool IsQuiting();

protected:
    using Slot = Ref<ComponentSingletonBase>;

    /// Runs once, when this component becomes the instance: as it wakes, or sooner if it is asked for sooner.
    virtual void HandleAwake() {}
    virtual void HandleApplicationQuit() {}

    /// Does nothing while the slot holds a live instance.
    void Register(Slot& slot);
    static void FindOrMake(Slot& slot, const std::type_info& type, bool (*accepts)(Component&), Component* (*make)());

private:
    void OnQuit() final { HandleApplicationQuit(); }
};

/// Base of a manager component. The first of its class to wake is the instance, until its object is destroyed.
template <class T>
class ComponentSingleton : public ComponentSingletonBase {
public:
    /// Without an instance it takes the first active T in the scene, or else makes a temporary one.
    /// While the game quits it makes none, and throws instead: shut-down code uses Existing.
    static T& Instance() {
        Slot& slot = InstanceSlot();
        if (!slot) [[unlikely]]
            FindOrMake(
                slot, typeid(T), [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; },
                []() -> Component* { return new T(); });
        return static_cast<T&>(*slot);
    }

    /// Null when there is no instance, and while the game quits. Never finds or makes one.
    static T* Existing() { return IsQuiting() ? nullptr : static_cast<T*>(InstanceSlot().Get()); }
    static bool IsInited() { return Existing() != nullptr; }

private:
    struct State {
        Slot _instance;
    };
    static Slot& InstanceSlot() { return PerRun<State>()._instance; }

    void OnWake() final { Register(InstanceSlot()); }
};

} // namespace kelp

#pragma once

#include <array>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Event.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/Routine.h"

/// Lets data name a component class, and scene objects that carry one be copied.
/// Write it once, at namespace scope in the class's .cpp file, where the types of all its fields are complete.
#define KELP_COMPONENT(Class) static const bool isComponentAdded##Class = ::kelp::ComponentType::Add<Class>(#Class)

namespace kelp {

class SceneObject;
class Transform;
class UiRect;

/// A behaviour on a scene object. It is *active* while it is enabled and its object is active in the scene.
///
/// Its life: fields are bound; OnWake, once, when its object is first active; OnEnable and OnDisable as it becomes
/// active and inactive; OnStart, once, before its first frame; OnDestroy, if it ever woke. What a hook throws is
/// reported as a fault.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const { return *objectTransform; }
    /// Throws unless the object is an interface rectangle.
    UiRect& GetRect() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool isEnabled);
    bool IsActive() const { return active; }
    bool HasWoken() const { return woken; }

    /// Subscribes until this component is next disabled or destroyed. Meant for OnEnable.
    template <class... Args, class Callback>
    void WhileActive(Event<Args...>& event, Callback callback) {
        WhileActive(event.Subscribe(this, std::move(callback)));
    }
    void WhileActive(Subscription subscription) { subscriptions.push_back(std::move(subscription)); }

    /// The first step runs at once. The routine stops when the object goes inactive, and on an inactive object
    /// it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines() { ++routineEpoch; }
    /// Calls `action` after that much game time, whether active or not, unless this component is gone by then.
    RoutineHandle Delay(float seconds, Action action) { return After(this, Wait::Seconds(seconds), std::move(action)); }

protected:
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Told to active components only.
    /// The app went to the background (true) or came back.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    /// The object's rectangle has a new size or pivot.
    virtual void OnRectChange() {}
    /// A child of the object was added, removed, moved in the order, resized, or switched on or off.
    virtual void OnChildrenChange() {}
    /// The object, or one above it, has a new parent.
    virtual void OnParentChange() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class Transform;
    friend class UiRect;
    friend class Engine;

    enum FrameHook { EachFixedStep, EachFrame, EachLateFrame, FrameHookCount };
    static constexpr int NotListed = -1;
    static constexpr int NotOverridden = -2;

    // Override these like the hooks above. They are private because nothing must call these versions: their one
    // call tells the scene that the class has no such hook, after which it costs nothing.
    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    void Wake();
    void UpdateActive();
    void EndSubscriptions();
    /// Runs a hook; what it throws becomes a fault that names this component.
    template <class Hook>
    void Call(Hook&& hook) {
        try {
            hook();
        } catch (const std::exception& error) {
            ReportError(error);
        }
    }
    void ReportError(const std::exception& error) const;

    SceneObject* object = nullptr;
    Transform* objectTransform = nullptr; // the object's, kept here too: a crowd reads it for each of its members
    std::vector<Subscription> subscriptions;
    std::array<int, FrameHookCount> hookSlots{NotListed, NotListed, NotListed}; // places in the scene's lists
    unsigned routineEpoch = 0;
    bool enabled = true;
    bool active = false;
    bool woken = false;
    bool started = false;
    bool destroyed = false;
};

/// An entry of the name-to-class table of components.
struct ComponentType {
    const char* name;
    const std::type_info* type;
    Component* (*make)();
    FieldList (*fields)(Component&);
    void (*read)(const DataReader&, Component&);

    template <class T>
    static bool Add(const char* name) {
        return Add(
            {name, &typeid(T), []() -> Component* { return new T(); },
             [](Component& component) { return FieldsOf(static_cast<T&>(component)); },
             [](const DataReader& reader, Component& component) { ReadFields(reader, static_cast<T&>(component)); }});
    }
    static bool Add(const ComponentType& type);
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Of(const Component& component);
};

} // namespace kelp

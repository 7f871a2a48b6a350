/*
 * Switches components on and off and keeps the table that finds their classes by name or by
 * object. Enabling, waking and changes of the object's state come together in UpdateActive, which
 * compares the wanted state with the current one and runs hooks only on a change. The class table
 * is filled by KELP_COMPONENT during static initialisation and then serves lookups.
 */
#include "engine/scene/Component.h"

#include <typeindex>

#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace kelp {
namespace {

struct TypeTable {
    std::map<std::string_view, ComponentType> byName;
    std::unordered_map<std::type_index, const ComponentType*> byClass;
};

TypeTable& Types() {
    // Built on first use, because registrations in different .cpp files initialise in no fixed
    // order.
    static TypeTable table;
    return table;
}

} // namespace

UiRect& Component::GetRect() const {
    return object->GetRect();
}

void Component::SetEnabled(bool isEnabled) {
    enabled = isEnabled;
    UpdateActive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActiveInScene()) return {};
    // Passes the epoch's address, as StopRoutines does no more than increment it.
    return PerRun<Scheduler>().Start(this, std::move(routine), &routineEpoch);
}

void Component::OnFixedStep() {
    Scene::Current().Unlist(*this, EachFixedStep, NotOverridden);
}
void Component::OnFrame() {
    Scene::Current().Unlist(*this, EachFrame, NotOverridden);
}
void Component::OnLateFrame() {
    Scene::Current().Unlist(*this, EachLateFrame, NotOverridden);
}

void Component::Wake() {
    if (woken || destroyed || !object->IsActiveInScene()) return;
    // Set before the hook, so that a nested call cannot wake the component twice.
    woken = true;
    Call([this] { OnWake(); });
}

void Component::UpdateActive() {
    const bool shouldBeActive = enabled && woken && !destroyed && object->IsActiveInScene();
    if (active == shouldBeActive) return;
    // Set before the hooks run: if OnEnable calls SetEnabled(false), the nested call sees an
    // active component and takes the other branch at once.
    active = shouldBeActive;
    if (active) {
        Scene::Current().List(*this);
        Call([this] { OnEnable(); });
    } else {
        Scene::Current().Unlist(*this);
        // By the time OnDisable runs, the WhileActive subscriptions are already cancelled.
        EndSubscriptions();
        Call([this] { OnDisable(); });
    }
}

void Component::EndSubscriptions() {
    for (Subscription& subscription : subscriptions) subscription.Cancel();
    subscriptions.clear();
}

void Component::ReportError(const std::exception& error) const {
    ReportFault(Format("{0} on {1}: {2}", TypeName(typeid(*this)), object->Path(), error.what()));
}

bool ComponentType::Add(const ComponentType& type) {
    const auto [entry, isNew] = Types().byName.emplace(type.name, type);
    // Thrown during static initialisation, this ends the program at startup.
    if (!isNew) throw std::logic_error(Format("two component classes are named {0}", type.name));
    // The pointer stays good because a std::map does not move its entries when others are added.
    Types().byClass.emplace(*type.type, &entry->second);
    return true;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Of(const Component& component) {
    // Looks up the object's exact class; a subclass that was not registered gives null, even if
    // its base was.
    const auto found = Types().byClass.find(typeid(component));
    return found == Types().byClass.end() ? nullptr : found->second;
}

} // namespace kelp

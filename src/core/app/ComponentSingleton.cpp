/*
 * Fills a class's instance slot, either as a component wakes or when Instance finds the slot
 * empty. Both paths lead to Register, where the first component to arrive wins.
 */
#include "core/app/ComponentSingleton.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace kelp {

bool ComponentSingletonBase::IsQuiting() {
    return Engine::Current().IsQuitting();
}

void ComponentSingletonBase::Register(Slot& slot) {
    if (slot) return;
    // Set before HandleAwake, so that code in there which asks for the instance gets this object
    // instead of starting another search.
    slot = this;
    HandleAwake();
}

void ComponentSingletonBase::FindOrMake(Slot& slot, const std::type_info& type, bool (*accepts)(Component&),
                                        Component* (*make)()) {
    const std::string name = TypeName(type);
    // Tested before the search, so that nothing is created during shut-down.
    if (IsQuiting()) {
        const std::string problem = name + " was asked for while the application quits";
        Log::Warning(problem);
        throw std::logic_error(problem);
    }
    for (const Transform* root : Scene::Current().Roots())
        for (Component* component : root->Object().ComponentsInTree(Search::ActiveOnly))
            if (accepts(*component)) return static_cast<ComponentSingletonBase*>(component)->Register(slot);
    Log::Warning("No instance of {0}, a temporary one is created.", name);
    SceneObject::Create("Temp Instance of " + name).Add(std::unique_ptr<Component>(make())); // registers as it wakes
    // Instance dereferences the slot next, so an object that has not registered must end here.
    if (!slot) throw std::logic_error("Problem during the creation of " + name);
}

} // namespace kelp

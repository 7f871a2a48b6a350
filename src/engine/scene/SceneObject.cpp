/*
 * Builds, switches, copies and takes apart the object tree. A new object is dormant until Refresh,
 * which walks down the tree, works out who is active in the scene and gathers the components of
 * every object that changed; Settle then runs their hooks. Destroy and Remove only queue their
 * target with the Scene, which frees it later. Copying takes two walks over the original: CopyTree
 * makes the parts and records which copy belongs to which original, and CopyFields uses that map
 * to fill in values and redirect references.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

namespace kelp {

SceneObject::SceneObject(std::string name, Transform* parent, bool isRect, bool isTemplate)
    : name(std::move(name)), isTemplate(isTemplate) {
    std::unique_ptr<Transform> made = isRect ? std::make_unique<UiRect>() : std::make_unique<Transform>();
    // Set before Attach, which hands this pointer to the component. Being attached first also
    // gives the transform place 0 in components, which Tell relies on.
    transform = made.get();
    Attach(std::move(made));
    transform->Attach(parent);
}

// The loop ends because each deleted child detaches its own transform from this one's children.
SceneObject::~SceneObject() {
    while (!transform->children.empty()) delete &transform->children.back()->Object();
    transform->Detach();
    while (!components.empty()) components.pop_back(); // the transform goes last
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    if (parent && parent->AsRect()) return CreateRect(std::move(name), parent);
    auto* object = new SceneObject(std::move(name), parent, false, false);
    object->AfterMove(nullptr);
    return *object;
}

SceneObject& SceneObject::CreateRect(std::string name, Transform* parent) {
    auto* object = new SceneObject(std::move(name), parent, true, false);
    // Unlike a plain object, which starts on layer 0, a rectangle takes its parent's layer.
    object->layer = parent ? parent->Object().layer : 0;
    object->AfterMove(nullptr);
    return *object;
}

std::string SceneObject::Path() const {
    return transform->Parent() ? transform->Parent()->Object().Path() + "/" + name : name;
}

UiRect& SceneObject::GetRect() const {
    UiRect* rect = transform->AsRect();
    if (!rect) ThrowMissing(typeid(UiRect));
    return *rect;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    // Under an inactive parent this changes nothing yet: the new switch counts once the parent
    // becomes active.
    Refresh();
    TellParent();
}

void SceneObject::Destroy() {
    if (isTemplate) throw std::logic_error(Path() + ": a template cannot be destroyed");
    // The flag keeps an object from being queued twice.
    if (!std::exchange(doomed, true)) Scene::Current().doomedObjects.emplace_back(this);
}

bool SceneObject::IsDoomed() const {
    return doomed || (transform->Parent() && transform->Parent()->Object().IsDoomed());
}

void SceneObject::KeepAcrossScenes() {
    // Handed up to the root, since DestroyRoots looks at the flag of roots only.
    if (transform->Parent())
        transform->Parent()->Object().KeepAcrossScenes();
    else
        kept = true;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    component->objectTransform = transform;
    return *components.emplace_back(std::move(component));
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    added.Wake();
    added.UpdateActive();
    return added;
}

void SceneObject::Remove(Component& component) {
    if (&component == transform || component.object != this) throw std::logic_error(Path() + ": cannot remove that");
    Scene::Retire({&component});
    // The memory stays until DestroyDoomed, so a component can remove itself from one of its own
    // hooks.
    Scene::Current().removedComponents.emplace_back(component);
}

void SceneObject::Refresh() {
    std::vector<Component*> changed;
    UpdateActiveInScene(changed);
    Settle(changed);
}

void SceneObject::UpdateActiveInScene(std::vector<Component*>& changed) {
    const Transform* parent = transform->Parent();
    const bool active = activeSelf && !isTemplate && (!parent || parent->Object().activeInScene);
    // If this object does not change, nothing below it does, as a child depends only on its own
    // switch and its parent's state. A child switched off itself thus stops the walk when its
    // parent goes on.
    if (active == activeInScene) return;
    activeInScene = active;
    for (const auto& component : components) {
        if (component.get() == transform) continue; // it has no hooks
        if (!active) component->StopRoutines();
        changed.push_back(component.get());
    }
    for (Transform* child : transform->Children()) child->Object().UpdateActiveInScene(changed);
}

// A hook may switch objects on and off again; each call below looks at the state as it is by then.
void SceneObject::Settle(const std::vector<Component*>& changed) {
    for (Component* component : changed) component->Wake();
    for (Component* component : changed) component->UpdateActive();
}

void SceneObject::AfterMove(Transform* oldParent) {
    const bool wasActive = activeInScene;
    Refresh();
    // Objects that became active only through this move have just woken under the new parent and
    // are not told; TellTree skips those the move made inactive.
    if (wasActive) TellTree(&Component::OnParentChange);
    if (oldParent) oldParent->Object().Tell(&Component::OnChildrenChange);
    TellParent();
}

void SceneObject::Tell(void (Component::*hook)()) {
    // Starts at 1 to pass over the transform. The size is read again each time, and no iterator is
    // held, because a hook may add components.
    for (std::size_t i = 1; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.active) component.Call([&] { (component.*hook)(); });
    }
}

void SceneObject::TellTree(void (Component::*hook)()) {
    if (!activeInScene) return;
    Tell(hook);
    for (int i = 0; i < transform->ChildCount(); ++i) transform->Child(i).Object().TellTree(hook);
}

void SceneObject::TellParent() {
    if (transform->Parent()) transform->Parent()->Object().Tell(&Component::OnChildrenChange);
}

std::vector<Component*> SceneObject::ComponentsInTree(Search search) const {
    std::vector<Component*> all;
    Collect(search, all);
    return all;
}

void SceneObject::Collect(Search search, std::vector<Component*>& all) const {
    // Nothing under an inactive object is active, so the whole branch can be left out.
    if (search == Search::ActiveOnly && !activeInScene) return;
    for (const auto& component : components)
        if (!component->destroyed) all.push_back(component.get());
    for (const Transform* child : transform->Children()) child->Object().Collect(search, all);
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Format("{0} has no {1}", Path(), TypeName(type)));
}

SceneObject& SceneObject::CopyTree(Transform* parent, CopyMap& copies) const {
    const std::vector<Transform*> children = transform->Children(); // the copy may become one of them
    auto* copy = new SceneObject(name, parent, transform->AsRect() != nullptr, false);
    copy->tag = tag;
    copy->layer = layer;
    copy->activeSelf = activeSelf;
    copy->transform->CopyPlacement(*transform);
    copies.emplace(this, copy);
    copies.emplace(transform, copy->transform);
    for (const auto& component : components) {
        if (component.get() == transform || component->destroyed) continue;
        if (const ComponentType* type = ComponentType::Of(*component)) {
            // Attached without Wake: the copy stays dormant until Instantiate calls AfterMove. A
            // component without a registered type gets no entry in the map.
            copies.emplace(component.get(), &copy->Attach(std::unique_ptr<Component>(type->make())));
        } else {
            const Component& part = *component; // named, so that typeid reads it without calling anything
            ReportFault(Format("{0}: {1} needs KELP_COMPONENT to be copied", Path(), TypeName(typeid(part))));
        }
    }
    for (const Transform* child : children) child->Object().CopyTree(copy->transform, copies);
    return *copy;
}

void SceneObject::CopyFields(const CopyMap& copies) const {
    for (const auto& component : components) {
        const auto entry = copies.find(component.get());
        // There is no entry for a component that CopyTree left out, nor for the copy's own
        // components, which this walk meets when the copy was placed under the original.
        if (entry == copies.end() || component.get() == transform) continue;
        auto& copy = static_cast<Component&>(*entry->second);
        const ComponentType& type = *ComponentType::Of(copy);
        copy.enabled = component->enabled;
        type.fields(copy).CopyFrom(type.fields(*component), copies);
    }
    for (const Transform* child : transform->Children()) child->Object().CopyFields(copies);
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
    CopyMap copies;
    SceneObject& copy = original.CopyTree(parent, copies);
    original.CopyFields(copies);
    // Comes last, so that components wake with their fields and references already filled in.
    copy.AfterMove(nullptr);
    return copy;
}

Component& detail::InstantiateWith(const Component& original, Transform* parent) {
    const auto& siblings = original.Object().Components();
    const auto isOriginal = [&](const auto& sibling) { return sibling.get() == &original; };
    const auto isSameClass = [&](const auto& sibling) { return typeid(*sibling) == typeid(original); };
    // Counts the components of the same class ahead of the original. For the second A in
    // Transform, A, B, A this gives 1: in the copy, the first A lowers it to 0 and the second A is
    // returned. A plain index could be off, since a component that cannot be copied leaves the
    // copy's list shorter.
    auto toSkip = std::count_if(siblings.begin(), std::ranges::find_if(siblings, isOriginal), isSameClass);
    for (const auto& component : Instantiate(original.Object(), parent).Components())
        if (isSameClass(component) && toSkip-- == 0) return *component;
    throw std::logic_error(TypeName(typeid(original)) + " was not copied");
}

} // namespace kelp

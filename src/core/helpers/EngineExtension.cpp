/*
 * Helpers that reset transforms, set a single axis, change layers, find children by name and log a
 * subtree. Those that cover a whole subtree call themselves for each child. The name searches test
 * only what lies below the given parent, not the parent itself.
 */
#include "core/helpers/EngineExtension.h"

#include "engine/base/Strings.h"

namespace kelp {

void TransformExtension::Reset(Transform& transform) {
    transform.SetPosition(Vec3(0));
    transform.SetRotation(NoRotation);
    // Position and rotation above are set in world space, but the scale is local, so a scaled
    // parent still affects the object's size.
    transform.SetLocalScale(Vec3(1));
}

void TransformExtension::ResetLocal(Transform& transform) {
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalRotation(NoRotation);
    transform.SetLocalScale(Vec3(1));
}

void EngineExtension::SetLayerIncludeChild(SceneObject& object, int newLayer, int excludeLayer, int excludeLayer2) {
    // An excluded object keeps its layer, but its children are still visited and judged by their
    // own layers.
    if (object.Layer() != excludeLayer && object.Layer() != excludeLayer2) object.SetLayer(newLayer);
    for (const Transform* child : object.GetTransform().Children())
        SetLayerIncludeChild(child->Object(), newLayer, excludeLayer, excludeLayer2);
}

void EngineExtension::SetAxis(Transform& transform, int axis, float value) {
    Vec3 position = transform.Position();
    // The axis is an index into the vector: 0 for x, 1 for y, 2 for z.
    position[axis] = value;
    transform.SetPosition(position);
}

void EngineExtension::SetLocalAxis(Transform& transform, int axis, float value) {
    Vec3 position = transform.LocalPosition();
    position[axis] = value;
    transform.SetLocalPosition(position);
}

Transform* EngineExtension::GetChildByName(const Transform& parent, std::string_view name) {
    for (Transform* child : parent.Children())
        if (Trim(child->Object().Name()) == Trim(name)) return child;
    return nullptr;
}

Transform* EngineExtension::GetChildRecursionByName(const Transform& parent, std::string_view name, bool fullSearch) {
    std::vector<Transform*> hits;
    GetChildRecursionByName(parent, name, fullSearch, hits);
    // A matching direct child wins; failing that, the first hit under the earliest child, however
    // deep, comes before any under a later one.
    return hits.empty() ? nullptr : hits.front();
}

void EngineExtension::GetChildRecursionByName(const Transform& parent, std::string_view name, bool fullSearch,
                                              std::vector<Transform*>& list) {
    for (Transform* child : parent.Children()) {
        const std::string_view childName = Trim(child->Object().Name());
        // Only the child's name is trimmed, so pass `name` without blanks around it. In a partial
        // search an empty name matches every child.
        if (fullSearch ? childName == name : childName.find(name) != std::string_view::npos) list.push_back(child);
    }
    for (const Transform* child : parent.Children()) GetChildRecursionByName(*child, name, fullSearch, list);
}

void EngineExtension::DebugChildRecursion(const Transform& transform) {
    Log::Warning(transform.Object().Name());
    for (const Transform* child : transform.Children()) DebugChildRecursion(*child);
    // Written after the children, so the line marks where this object's subtree ends.
    Log::Warning("-----------");
}

} // namespace kelp

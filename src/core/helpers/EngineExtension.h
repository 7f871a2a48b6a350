#pragma once

#include "engine/scene/SceneObject.h"

namespace kelp {

/// Ways to put a transform back at rest.
struct TransformExtension {
    /// To the origin of the world, unturned, at scale 1.
    static void Reset(Transform& transform);
    /// To the origin of its parent, unturned, at scale 1.
    static void ResetLocal(Transform& transform);
};

/// Questions and switches that are safe on any object.
struct SceneNodeExtension {
    static void SetActiveAvoidNullError(SceneObject* object, bool active) {
        if (object) object->SetActive(active);
    }
    /// False for a template.
    static bool IsInScene(const SceneObject& object) { return !object.IsTemplate(); }
};

/// Small operations on objects and their hierarchy.
struct EngineExtension {
    static constexpr int NoLayer = -1;

    /// An object on an excluded layer keeps it, but its children are still visited.
    static void SetLayerIncludeChild(SceneObject& object, int newLayer, int excludeLayer = NoLayer,
                                     int excludeLayer2 = NoLayer);
    static std::string GetSceneNodePath(const SceneObject& object) { return object.Path(); }
    static void SetActiveAvoidNullError(SceneObject* object, bool active) {
        SceneNodeExtension::SetActiveAvoidNullError(object, active);
    }
    template <class T>
    static T& GetComponentAndCreateIfNonExist(SceneObject& object) {
        T* found = object.Find<T>();
        return found ? *found : object.Add<T>();
    }
    static void DestroyBasedOnRunning(SceneObject& object) { object.Destroy(); }

    static void Reset(Transform& transform) { TransformExtension::ResetLocal(transform); }
    static void SetPositionX(Transform& transform, float value) { SetAxis(transform, 0, value); }
    static void SetPositionY(Transform& transform, float value) { SetAxis(transform, 1, value); }
    static void SetPositionZ(Transform& transform, float value) { SetAxis(transform, 2, value); }
    static void SetLocalPositionX(Transform& transform, float value) { SetLocalAxis(transform, 0, value); }
    static void SetLocalPositionY(Transform& transform, float value) { SetLocalAxis(transform, 1, value); }
    static void SetLocalPositionZ(Transform& transform, float value) { SetLocalAxis(transform, 2, value); }

    // The bits of a walker's collision flags: at the sides, above, below.
    static bool IsBumping(int flags) { return (flags & 0b001) != 0; }
    static bool IsHittingHead(int flags) { return (flags & 0b010) != 0; }
    static bool IsGrounded(int flags) { return (flags & 0b100) != 0; }

    // These ignore blanks around a child's name.
    static bool ExistChildByName(const Transform& parent, std::string_view name) {
        return GetChildByName(parent, name) != nullptr;
    }
    static Transform* GetChildByName(const Transform& parent, std::string_view name);
    /// Looks at the children, then inside each in turn. Without `fullSearch` a part of a name will do.
    static Transform* GetChildRecursionByName(const Transform& parent, std::string_view name, bool fullSearch);
    /// Appends every hit, in that order.
    static void GetChildRecursionByName(const Transform& parent, std::string_view name, bool fullSearch,
                                        std::vector<Transform*>& list);
    /// Logs the names in a tree.
    static void DebugChildRecursion(const Transform& transform);

private:
    static void SetAxis(Transform& transform, int axis, float value);
    static void SetLocalAxis(Transform& transform, int axis, float value);
};

} // namespace kelp

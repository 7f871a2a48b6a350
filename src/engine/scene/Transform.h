#pragma once

#include "engine/base/Ahead.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace kelp {

/// What stays the same when an object gets a new parent.
enum class Keep { World, Local };

/// An object's place in space and in the hierarchy. Every object has exactly one, as its first component.
/// "Local" is relative to the parent; everything else is in the world.
class Transform : public Component {
public:
    Vec3 LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    virtual void SetLocalPosition(Vec3 position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(World()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of this scale and those above it, axis by axis.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * AxisRight; }
    Vec3 Up() const { return Rotation() * AxisUp; }
    Vec3 Forward() const { return Rotation() * AxisForward; }
    // Setting a zero direction changes nothing.
    void SetRight(Vec3 direction);
    void SetUp(Vec3 direction);
    void SetForward(Vec3 direction);
    void LookAt(Vec3 point) { SetForward(point - Position()); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    /// From the object's own space into the world.
    const Mat4& World() const {
        if (stale) UpdateWorld();
        return world;
    }
    Vec3 PointToWorld(Vec3 local) const { return Vec3(World() * Vec4(local, 1)); }
    /// An axis of scale 0 gives 0.
    Vec3 PointToLocal(Vec3 point) const;
    /// Differs from its last reading whenever World() may have changed since.
    unsigned Version() const {
        World();
        return version;
    }

    Transform* Parent() const { return parent; }
    /// The object becomes the last child; null makes it a root of the scene. If that changes whether it is active
    /// in the scene, its components hear of it inside this call.
    void SetParent(Transform* newParent, Keep keep = Keep::World);
    /// Copy the list before a loop that may add, move or re-order children.
    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform& Child(int index) const { return *children.at(index); }
    /// Follows a path of child names such as "Viewport/Content"; null if it leads nowhere.
    Transform* Find(std::string_view path) const;
    /// True also for the ancestor itself.
    bool IsUnder(const Transform& ancestor) const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are. Later siblings are drawn over earlier ones.
    void SetSiblingIndex(int index);

    /// For a pass over many that will move them: asks for what making the children's worlds stale reads, without
    /// waiting for it. Round 0 asks for the list of children, round 1 reads it and asks for each child.
    void FetchChildren(int round) const {
        if (children.empty()) return;
        if (round == 0) Prefetch(std::span(children));
        if (round == 1)
            for (const Transform* child : children) Prefetch(&child->stale);
    }

    /// Null unless the object is an interface rectangle.
    virtual UiRect* AsRect() { return nullptr; }

protected:
    /// The parent, or the parent's rectangle, has changed.
    virtual void FollowParent() {}
    /// Takes over the placement of a transform of the same class.
    virtual void CopyPlacement(const Transform& original);

private:
    friend class Scene;
    friend class SceneObject;
    friend class UiRect;

    void Invalidate();
    void UpdateWorld() const;
    std::vector<Transform*>& Siblings() const;
    void Attach(Transform* newParent);
    void Detach();

    Vec3 localPosition{0};
    Quat localRotation = NoRotation;
    Vec3 localScale{1};
    Transform* parent = nullptr;
    std::vector<Transform*> children;

    // A stale transform has only stale descendants.
    mutable bool stale = true;
    mutable unsigned version = 0;
    mutable Mat4 world{1};
    mutable Quat worldRotation = NoRotation;
    mutable Vec3 worldScale{1};
};

} // namespace kelp

/*
 * Keeps each object's local placement as the source of truth and derives world values from it on
 * demand. Setters change local values and mark the subtree stale; the next read of World()
 * rebuilds the matrix, rotation and scale together, ancestors first. World setters convert their
 * argument into the parent's space and go through the local ones. The hierarchy is held twice, as
 * a parent pointer and as a place in a sibling list, and Attach and Detach change both together.
 */
#include "engine/scene/Transform.h"

#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"

namespace kelp {
namespace {

// An axis scaled to 0 has no inverse; giving 0 keeps infinities and NaN out of the placement.
Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = by[axis] == 0 ? 0 : value[axis] / by[axis];
    return value;
}

} // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (position == localPosition) return;
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (rotation == localRotation) return;
    // Unit length matters beyond this line: the conjugate stands in for the inverse in SetRotation
    // and PointToLocal, which holds only for unit quaternions.
    localRotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale) return;
    localScale = scale;
    Invalidate();
}

Quat Transform::Rotation() const {
    // Called for its effect: it refreshes worldRotation if the transform is stale.
    World();
    return worldRotation;
}

Vec3 Transform::Scale() const {
    World();
    return worldScale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    // Takes the parent's turn off first: under a parent turned 30 degrees about z, a world
    // rotation of 90 about z becomes a local 60.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::SetRight(Vec3 direction) {
    if (Normalized(direction) != Vec3(0)) SetRotation(RotationBetween(AxisRight, direction));
}

void Transform::SetUp(Vec3 direction) {
    if (Normalized(direction) != Vec3(0)) SetRotation(RotationBetween(AxisUp, direction));
}

void Transform::SetForward(Vec3 direction) {
    if (Normalized(direction) != Vec3(0)) SetRotation(LookRotation(direction));
}

// Both the offset from the point and the object's own rotation are turned. Half a turn about z
// around (1, 0, 0) takes an object from (3, 0, 0) to (-1, 0, 0).
void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

Vec3 Transform::PointToLocal(Vec3 point) const {
    const Vec3 inParent = parent ? parent->PointToLocal(point) : point;
    // Undoes the steps of UpdateWorld in reverse: the parents, then position, rotation and scale.
    // With position (10, 0, 0), no rotation and scale 2, the point (14, 0, 0) becomes (2, 0, 0).
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void Transform::Invalidate() {
    // Stopping here is right only because everything below a stale transform is stale already.
    // UpdateWorld keeps that true by refreshing the parent before it clears its own flag.
    if (stale) return;
    stale = true;
    for (Transform* child : children) child->Invalidate();
}

void Transform::UpdateWorld() const {
    world = glm::mat4_cast(localRotation);
    // Scaling the columns applies the scale before the rotation.
    for (int axis = 0; axis < 3; ++axis) world[axis] *= localScale[axis];
    world[3] = Vec4(localPosition, 1);
    worldRotation = localRotation;
    worldScale = localScale;
    if (parent) {
        // This call has to come before the two lines below, since it is what brings the parent's
        // worldRotation and worldScale up to date.
        world = parent->World() * world;
        worldRotation = parent->worldRotation * localRotation;
        worldScale *= parent->worldScale;
    }
    stale = false;
    ++version;
}

void Transform::CopyPlacement(const Transform& original) {
    localPosition = original.localPosition;
    localRotation = original.localRotation;
    localScale = original.localScale;
    Invalidate();
}

void Transform::SetParent(Transform* newParent, Keep keep) {
    if (newParent == parent) return;
    if (newParent && newParent->IsUnder(*this)) throw std::logic_error(Object().Path() + " cannot be its own ancestor");
    if (Object().IsTemplate() || (newParent && newParent->Object().IsTemplate()))
        throw std::logic_error(Object().Path() + ": a template cannot be rearranged; instantiate it first");
    // World values must be read while the old parent is still in place; after Detach they would be
    // worked out without it.
    const Vec3 position = Position(), scale = Scale();
    const Quat rotation = Rotation();
    Transform* oldParent = parent;
    Detach();
    Attach(newParent);
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(parent ? DivideOrZero(scale, parent->Scale()) : scale);
    }
    Object().AfterMove(oldParent);
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent ? parent->children : Scene::Current().RootList(Object().IsTemplate());
}

void Transform::Attach(Transform* newParent) {
    parent = newParent;
    Siblings().push_back(this);
    Invalidate();
    FollowParent();
}

void Transform::Detach() {
    // From the back: what comes and goes often was added last.
    std::vector<Transform*>& siblings = Siblings();
    // A reverse iterator's base() lies one past its element, hence the - 1. The list must be
    // looked up before parent is cleared, because Siblings() chooses it by parent.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    parent = nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // The first child of a matching name decides. With two children named "A", the path "A/B"
    // gives null if only the second has a "B".
    for (Transform* child : children)
        if (child->Object().Name() == path.substr(0, slash))
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    return nullptr;
}

bool Transform::IsUnder(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    siblings.erase(std::ranges::find(siblings, this));
    // The clamp uses the size after removal: among three siblings, an index of 5 becomes 2, the
    // last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (parent) parent->Object().Tell(&Component::OnChildrenChange);
}

} // namespace kelp

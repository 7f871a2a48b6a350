/*
 * Carries an object's motion into Box2D before each fixed step and back to its transform after it.
 * BeforeStep hands over changed settings, then a teleport, then the velocity; AfterStep reads back
 * what collisions made of them. The version and position last shown tell the game's own moves of
 * the transform from those that ShowAt wrote.
 */
#include "engine/physics/Body.h"

#include "engine/base/Ahead.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(Body);

namespace {

constexpr float MinMass = 1e-4f;
constexpr float InertiaPerMass = 0.125f; // every body turns like a disc one unit across
constexpr float AngleTolerance = 1e-4f;  // radians

/// Radians from the plane's first axis towards its second.
float AngleOf(const Transform& transform, PhysicsPlane plane) {
    const Vec2 right = Flatten(transform.Right(), plane);
    return std::atan2(right.y, right.x);
}

bool IsFinite(Vec2 v) {
    // The sum of the two is infinite or NaN whenever either part is, so one test covers both.
    return std::isfinite(v.x + v.y);
}

} // namespace

void Body::AddImpulse(Vec3 impulse) {
    if (kind == BodyKind::Dynamic) velocity += Flatten(impulse, plane) / std::max(mass, MinMass);
}

void Body::Sleep() {
    velocity = force = Vec2(0);
    destination.reset();
    if (simulated) simulated->SetAwake(false);
}

void Body::OnEnable() {
    PerRun<PhysicsWorld>().Add(*this);
    settingsChanged = true;
    // FollowTransform takes 0 to mean a body not yet placed, and so places it even where the
    // position equals the one last shown.
    shownVersion = 0;
    TellColliders();
}

void Body::OnDisable() {
    Sleep();
    if (simulated) PerRun<PhysicsWorld>().Remove(*this);
    TellColliders();
}

// Only those already at work: the others look for their body when they are enabled.
void Body::TellColliders() {
    if (!Object().IsActiveInScene()) return;
    for (Collider* collider : Object().FindAllInChildren<Collider>()) collider->shapeChanged = true;
}

void Body::FollowTransform() {
    const Transform& transform = GetTransform();
    if (transform.Version() == shownVersion) return;
    const bool isNew = std::exchange(shownVersion, transform.Version()) == 0;
    const Vec2 position = Flatten(transform.Position(), plane);
    const float angle = AngleOf(transform, plane);
    const bool moved = isNew || position != shownPosition;
    // Box2D's angle keeps growing over full turns while AngleOf stays within half a turn of 0, so
    // whole turns are taken out: 6.3 against 0.0168 counts as equal.
    if (!moved && std::abs(std::remainder(angle - simulated->GetAngle(), 2 * Pi)) < AngleTolerance) return;
    if (!IsFinite(position) || !std::isfinite(angle)) return;
    if (moved) shownPosition = position;
    // A turn alone keeps Box2D's own position, so that rounding in the transform does not creep
    // into it.
    simulated->SetTransform(moved ? ToBox2D(position) : simulated->GetPosition(), angle);
    simulated->SetAwake(true);
}

void Body::ApplySettings() {
    settingsChanged = false;
    simulated->SetType(kind == BodyKind::Dynamic ? b2_dynamicBody : b2_kinematicBody);
    simulated->SetLinearDamping(drag);
    simulated->SetAngularDamping(angularDrag);
    simulated->SetFixedRotation(fixedRotation);
    const float weight = std::max(mass, MinMass);
    const b2MassData massData{weight, b2Vec2(0, 0), weight * InertiaPerMass};
    // Must come last: SetType and SetFixedRotation make Box2D work the mass out again from the
    // fixtures. A mass of 2 gets an inertia of 0.25.
    simulated->SetMassData(&massData);
}

void Body::FetchForStep(int round) {
    if (round > 1) return GetTransform().FetchChildren(round - 2);
    Prefetch(&GetTransform());
    Prefetch(simulated);
}

void Body::BeforeStep() {
    if (settingsChanged) ApplySettings();
    FollowTransform();
    // Taken after any teleport, so that AfterStep sees only what the step itself moved.
    stepStart = FromBox2D(simulated->GetPosition());
    Vec2 stepVelocity = destination ? (*destination - stepStart) / Time::FixedStep : velocity;
    if (kind == BodyKind::Dynamic && !destination) stepVelocity += force * (Time::FixedStep / std::max(mass, MinMass));
    force = Vec2(0);
    if (!IsFinite(stepVelocity)) {
        ReportFault("the velocity of " + Object().Path() + " is not a number");
        stepVelocity = Vec2(0);
    }
    simulated->SetLinearVelocity(ToBox2D(stepVelocity));
}

void Body::AfterStep() {
    // After a MoveTo, the velocity from before it stays, not the one that was needed to get there.
    if (!destination) velocity = FromBox2D(simulated->GetLinearVelocity());
    destination.reset();
    if (!fixedRotation && simulated->GetAngularVelocity() != 0) {
        Transform& transform = GetTransform();
        const float turn = (simulated->GetAngle() - AngleOf(transform, plane)) * RadiansToDegrees;
        transform.SetRotation(AngleAxis(turn, plane == PhysicsPlane::XY ? AxisForward : -AxisUp) *
                              transform.Rotation());
    }
    const Vec2 position = FromBox2D(simulated->GetPosition());
    // A resting body leaves its transform unwritten. A turn alone leaves shownVersion behind, but
    // FollowTransform then finds the angles equal and changes nothing.
    if (position != stepStart) ShowAt(position);
}

void Body::ShowAt(Vec2 position) {
    Transform& transform = GetTransform();
    transform.SetPosition(Unflatten(position, plane, transform.Position()));
    shownVersion = transform.Version();
    // Read back, not copied from the argument: a parent's transform may round it, and
    // FollowTransform compares exactly.
    shownPosition = Flatten(transform.Position(), plane);
}

} // namespace kelp

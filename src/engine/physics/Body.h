#pragma once

#include "engine/physics/Plane.h"
#include "engine/scene/Component.h"

class b2Body;

namespace kelp {

/// A dynamic body is pushed by forces and by what it hits; a kinematic one only goes where it is told, and pushes.
KELP_ENUM(BodyKind, Dynamic, Kinematic);

/// Moves its object in each fixed step, with the solid colliders on it and below it as its shape. There is no gravity.
/// Setting the transform teleports it. Disabling it stops it.
class Body : public Component {
public:
    KELP_FIELDS(kind, plane, mass, drag, angularDrag, fixedRotation)

    /// Units a second; always 0 on the axis that leaves the plane.
    Vec3 Velocity() const { return Unflatten(velocity, plane); }
    void SetVelocity(Vec3 newVelocity) { velocity = Flatten(newVelocity, plane); }
    /// Acts during the next step only.
    void AddForce(Vec3 added) { force += Flatten(added, plane); }
    /// Changes the velocity at once.
    void AddImpulse(Vec3 impulse);
    /// Travels there during the next step, hitting what is in the way.
    void MoveTo(Vec3 position) { destination = Flatten(position, plane); }
    /// Stops, and rests until it is moved or hit.
    void Sleep();

    float Mass() const { return mass; }
    void SetMass(float newMass) { Set(mass, newMass); }
    void SetKind(BodyKind newKind) { Set(kind, newKind); }
    /// The share of its speed that it loses in a second, roughly.
    void SetDrag(float newDrag) { Set(drag, newDrag); }
    void SetAngularDrag(float newDrag) { Set(angularDrag, newDrag); }
    /// Whether collisions leave its rotation alone.
    void SetFixedRotation(bool isFixed) { Set(fixedRotation, isFixed); }

    PhysicsPlane plane = PhysicsPlane::XY;

private:
    friend class Collider;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    template <class T>
    void Set(T& setting, T value) {
        setting = value;
        settingsChanged = true;
    }
    void TellColliders();
    void FollowTransform();
    void ApplySettings();
    /// Asks for what the steps before and after Box2D's read, beside the body itself: in round 1 its transform and
    /// Box2D's body, in the later ones what moving the transform reads.
    void FetchForStep(int round);
    void BeforeStep();
    void AfterStep();
    void ShowAt(Vec2 position);

    BodyKind kind = BodyKind::Dynamic;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0;
    bool fixedRotation = true;

    bool settingsChanged = true;
    b2Body* simulated = nullptr; // while active
    std::size_t slot = 0;        // in the world's list
    Vec2 velocity{0};
    Vec2 force{0};
    std::optional<Vec2> destination;
    Vec2 stepStart{0};
    Vec2 shownPosition{0};     // the transform's, as last written or read
    unsigned shownVersion = 0; // likewise
};

} // namespace kelp

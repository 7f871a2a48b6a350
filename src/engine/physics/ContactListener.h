#pragma once

namespace kelp {

class Collider;

/// Lets a component hear what the colliders on its own object meet. Derive from it publicly, besides Component.
///
/// A *trigger* contact has a trigger on at least one side; a *collision* is between two solid colliders. Contacts are
/// told after the physics step: exits, then enters and stays, each in the order the colliders were enabled.
class ContactListener {
protected:
    ~ContactListener() = default;

private:
    friend class Collider;
    friend class Contacts;
    friend class PhysicsWorld;

    enum Hook { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
    static constexpr unsigned CollisionHooks = 1u << CollisionEnter | 1u << CollisionStay | 1u << CollisionExit;

    // Override these. Nothing must call these versions: their one call tells the physics that the class has no such
    // hook, after which it costs nothing.
    virtual void OnTriggerEnter(Collider& /*other*/) { Ignore(TriggerEnter); }
    /// In each step after the one in which the contact began.
    virtual void OnTriggerStay(Collider& /*other*/) { Ignore(TriggerStay); }
    virtual void OnTriggerExit(Collider& /*other*/) { Ignore(TriggerExit); }
    virtual void OnCollisionEnter(Collider& /*other*/) { Ignore(CollisionEnter); }
    virtual void OnCollisionStay(Collider& /*other*/) { Ignore(CollisionStay); }
    virtual void OnCollisionExit(Collider& /*other*/) { Ignore(CollisionExit); }

    void Ignore(Hook hook) { heardHooks &= ~(1u << hook); }

    unsigned heardHooks = ~0u; // a bit for each Hook
};

} // namespace kelp

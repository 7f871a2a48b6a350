#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/physics/Outline.h"
#include "engine/physics/Plane.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace kelp {

class Body;

/// A shape that follows its transform's position, rotation and scale, and meets those on the layers that
/// data/settings/Physics.json pairs with its object's. A trigger only notices; a solid collider blocks, as part of the
/// Body on or above its object or, without one, as a wall.
class Collider : public Component {
public:
    KELP_FIELDS(isTrigger, plane, offset)

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger) { Set(isTrigger, trigger); }
    /// Under a Body, the body's plane holds.
    void SetPlane(PhysicsPlane newPlane) { Set(plane, newPlane); }
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 newOffset) { Set(offset, newOffset); }
    /// In its plane of the world, as of the last step.
    const Outline& GetOutline() const { return outline; }

protected:
    template <class T>
    void Set(T& setting, T value) {
        setting = std::move(value);
        shapeChanged = true;
    }
    /// From the object's own plane, offset included, into the world's.
    Vec2 ToWorld(Vec2 point) const;
    /// The greater of the transform's two scales in the plane.
    float WorldScale() const;

private:
    friend class Body;
    friend class Contacts;
    friend class PhysicsWorld;

    struct Listener {
        Ref<Component> component;
        ContactListener* hooks;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChange() override { shapeChanged = true; }

    /// Gives the shape as it lies in the world now.
    virtual void Trace(Outline& traced) const = 0;

    /// Asks for what the passes before and after Box2D's step read, beside the collider itself.
    void FetchForStep(int round);
    void BeforeStep();
    void UpdateOutline();
    void FitFixtures(bool mustRebuild);
    void AddFixture(b2Body& carrier, const b2Shape& shape);
    void DropFixtures();
    void FindListeners();
    void NoteHeardHooks();
    /// Quick enough for each contact in each step. `hooks` has a bit for each ContactListener::Hook.
    bool MayHear(unsigned hooks);
    void Tell(ContactListener::Hook hook, Collider& other);

    // What every step reads comes first, side by side, so that a pass over a crowd's colliders fetches few lines of
    // each; what only a change of shape or of listeners reads comes after.
    bool isTrigger = false;
    PhysicsPlane plane = PhysicsPlane::XY;
    Vec2 offset{0};
    bool shapeChanged = true;
    int layer = 0;
    unsigned serial = 0; // new each time it is enabled; 0 while it is not
    unsigned tracedVersion = 0;
    unsigned heardHooks = 0;        // by any of the listeners
    std::size_t componentCount = 0; // the object's, when the listeners were found
    Ref<Body> body;                 // the active one on or above its object
    std::vector<b2Fixture*> fixtures;
    Outline outline;

    std::size_t slot = 0; // in the world's list
    Outline fitted;       // what the fixtures were made from, in their body's space
    std::vector<Listener> listeners;
    Owner lastSearched; // the object's last component when the listeners were found
};

/// A disc. It stays round under an uneven scale, taking the greater one.
class CircleCollider : public Collider {
public:
    KELP_FIELDS_FROM(Collider, radius)

    float Radius() const { return radius; }
    void SetRadius(float newRadius) { Set(radius, newRadius); }

private:
    void Trace(Outline& traced) const override;

    float radius = 0.5f;
};

/// A rectangle around the offset.
class BoxCollider : public Collider {
public:
    KELP_FIELDS_FROM(Collider, size)

    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize) { Set(size, newSize); }

private:
    void Trace(Outline& traced) const override;

    Vec2 size{1};
};

/// A line through points that blocks from both sides: a map's border, an arena's fence.
class EdgeCollider : public Collider {
public:
    KELP_FIELDS_FROM(Collider, points, closed)

    void SetPoints(std::vector<Vec2> newPoints) { Set(points, std::move(newPoints)); }
    /// Whether a closed line goes round this point of its plane of the world.
    bool Encloses(Vec2 point) const;

private:
    void Trace(Outline& traced) const override;

    std::vector<Vec2> points;
    bool closed = false; // the last point joins the first
};

} // namespace kelp

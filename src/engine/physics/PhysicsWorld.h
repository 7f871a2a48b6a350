#pragma once

#include <box2d/box2d.h>

#include "engine/physics/Body.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/LayerTable.h"

namespace kelp {

/// How Box2D solves a step of a world.
struct Solving {
    int velocityPasses;
    int positionPasses;
    bool continuous; // guards what does not yield against being passed through
    bool sleeping;   // lets bodies at rest sleep
    float step;      // seconds

    /// Sets the world's switches as this says, and steps it.
    void Step(b2World& world) const;
    bool operator==(const Solving&) const = default;
};

/// The run's active bodies and colliders, and the fixed step that moves them. For engine/physics only.
///
/// Box2D sees only bodies and solid colliders. Triggers never enter it: they are tested against the layers they meet,
/// so switching one on or off is free and an idle one costs next to nothing. No game code runs inside Box2D's step.
class PhysicsWorld : private b2ContactFilter {
public:
    PhysicsWorld();

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// The fixed body that carries every wall.
    b2Body& Ground() { return *ground; }
    /// What Box2D simulates, for measuring it.
    const b2World& Simulated() const { return world; }
    /// How Box2D solved the last step, and solves the next unless obstacles come or go.
    const Solving& Solved() const { return solving; }

    Contacts contacts;
    bool isRunning = true;

private:
    /// A collider's box, kept beside the others of its layer for quick searching, with all that tells whether two
    /// colliders meet, so that a search reads no collider that it passes over.
    struct Extent {
        /// Without branches, which a crowd makes impossible to predict.
        bool Meets(const Extent& other) const {
            return (min.x <= other.max.x) & (max.x >= other.min.x) & (min.y <= other.max.y) & (max.y >= other.min.y);
        }
        bool CanMeet(const Extent& other) const {
            return plane == other.plane && object != other.object && !(body && body == other.body);
        }
        bool Overlaps(const Extent& other) const;

        Vec2 min, max;
        Collider* collider;
        const void* object; // the collider's
        const Body* body;   // the active one that carries it, if any
        unsigned serial;
        bool isTrigger;
        bool hearsStay; // of a trigger contact
        bool isDisc;
        PhysicsPlane plane;
        Vec2 centre; // of a disc
        float radius;
    };
    struct Layer {
        std::vector<Extent> extents; // sorted by left edge once it has been searched often
        std::vector<Extent> triggers;
        Extent whole; // the box round all its extents
        float widest = 0;
        std::size_t searches = 0; // in this step
    };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    bool HasObstacles() const;
    /// A trigger that has left Box2D, if it ever was in it.
    static bool IsOnlyTrigger(const Collider& collider);
    void Step();
    /// Also lists the solid colliders that hear collisions.
    void SortIntoLayers();
    void SortIntoLayer(Collider& collider);
    void FindCollisions();
    void FindTriggerContacts();
    void FindOverlaps(const Extent& box, Layer& layer);

    LayerTable layerTable = LayerTable::Load();
    b2World world{b2Vec2(0, 0)};
    b2Body* ground = nullptr;
    std::vector<Body*> bodies;
    std::vector<Collider*> colliders;
    std::vector<Collider*> hearingCollisions; // in this step, in the order of `colliders`
    std::array<Layer, LayerTable::LayerCount> layers;
    unsigned lastSerial = 0;
    Solving solving;
};

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}
inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

} // namespace kelp

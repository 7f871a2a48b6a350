/*
 * Runs the physics phase: brings bodies and colliders up to date, lets Box2D move them, then finds
 * who touches whom and has Contacts tell the listeners. Collisions are read from Box2D's own
 * contacts, while triggers are searched for here, layer by layer, over compact copies of the
 * colliders' bounds. Those copies are rebuilt in each step that runs, after the bodies have moved.
 * Bodies and colliders know their slot in the lists, so that removing one takes no search but
 * changes the order.
 */
#include "engine/physics/PhysicsWorld.h"

#include <bit>

#include "engine/base/Ahead.h"
#include "engine/scene/Engine.h"

namespace kelp {
namespace {

// The passes that Box2D advises. Fewer settle a sliding crowd about as well, but push its members apart otherwise,
// and the fights then go otherwise.
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
// Up to this many searches of a layer in a step, looking at everything is cheaper than sorting it first.
constexpr std::size_t FewSearches = 24;

} // namespace

void Solving::Step(b2World& world) const {
    world.SetContinuousPhysics(continuous);
    world.SetAllowSleeping(sleeping);
    world.Step(step, velocityPasses, positionPasses);
}

PhysicsWorld::PhysicsWorld()
    : solving{.velocityPasses = VelocityIterations,
              .positionPasses = PositionIterations,
              .continuous = false,
              .sleeping = true,
              .step = Time::FixedStep} {
    // A b2BodyDef is static unless told otherwise, so the ground never moves.
    const b2BodyDef fixed;
    ground = world.CreateBody(&fixed);
    world.SetContactFilter(this);
    Engine::Current().On(Phase::Physics).Subscribe(Owner(), [this] { Step(); });
}

void PhysicsWorld::Add(Body& body) {
    const b2BodyDef definition;
    body.simulated = world.CreateBody(&definition);
    body.slot = bodies.size();
    bodies.push_back(&body);
}

// Colliders hold pointers to their fixtures, which DestroyBody would free under them, so they drop
// them first. The loop relies on DropFixtures taking them off the body.
void PhysicsWorld::Remove(Body& body) {
    while (b2Fixture* fixture = body.simulated->GetFixtureList()) ColliderOf(*fixture).DropFixtures();
    world.DestroyBody(std::exchange(body.simulated, nullptr));
    // The last body takes the freed slot. If the removed one is itself the last, these lines
    // change nothing that matters.
    bodies.back()->slot = body.slot;
    bodies[body.slot] = bodies.back();
    bodies.pop_back();
}

void PhysicsWorld::Add(Collider& collider) {
    // Serials grow, so they also give the order of enabling in which listeners are told.
    collider.serial = ++lastSerial;
    collider.slot = colliders.size();
    colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    // The 0 makes its contacts no longer intact, and the old serial lets EndLost find them to tell
    // their exits.
    contacts.NoteDisabled(std::exchange(collider.serial, 0));
    colliders.back()->slot = collider.slot;
    colliders[collider.slot] = colliders.back();
    colliders.pop_back();
}

// Takes the place of Box2D's own filter, so the fixtures' groups and masks play no part.
bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider &first = ColliderOf(*a), &second = ColliderOf(*b);
    return first.plane == second.plane && layerTable.Meet(first.layer, second.layer);
}

// Kinematic bodies count as well as static ones; a body without fixtures can stop nothing.
bool PhysicsWorld::HasObstacles() const {
    return ground->GetFixtureList() || std::ranges::any_of(bodies, [](const Body* body) {
               return body->simulated->GetType() != b2_dynamicBody && body->simulated->GetFixtureList();
           });
}

void PhysicsWorld::Step() {
    // Deliver is not reached either, so its step does not advance and a pause ends no contact by
    // itself.
    if (!isRunning) return;
    VisitAhead(bodies, &Body::FetchForStep, &Body::BeforeStep);
    VisitAhead(colliders, &Collider::FetchForStep, [](Collider& collider) {
        if (!IsOnlyTrigger(collider)) collider.BeforeStep();
    });
    // Box2D guards only what does not yield against being passed through, but searches every contact to find it.
    solving.continuous = HasObstacles();
    solving.Step(world);
    // Moving a body's transform makes its children's worlds stale.
    VisitAhead<4>(bodies, &Body::FetchForStep, &Body::AfterStep);
    // The order matters from here: sorting refreshes the outlines and fills the lists that both
    // searches read, and Deliver takes every contact not added by then as ended.
    SortIntoLayers();
    FindCollisions();
    FindTriggerContacts();
    contacts.Deliver();
}

bool PhysicsWorld::Extent::Overlaps(const Extent& other) const {
    // Two discs are settled from the copied centres and radii without reading either collider. The
    // sum must agree with Outline::Overlaps, which answers for the other shapes.
    if (!isDisc || !other.isDisc) return collider->outline.Overlaps(other.collider->outline);
    const float reach = radius + other.radius + Outline::Touching;
    const Vec2 apart = centre - other.centre;
    return apart.x * apart.x + apart.y * apart.y < reach * reach;
}

bool PhysicsWorld::IsOnlyTrigger(const Collider& collider) {
    // A collider that has become a trigger but still has fixtures does not count, so it is updated
    // before Box2D's step, not after.
    return collider.isTrigger && collider.fixtures.empty();
}

void PhysicsWorld::SortIntoLayers() {
    for (Layer& layer : layers) {
        layer.extents.clear();
        layer.triggers.clear();
        // Starts inside out, so that the first box added sets all its sides.
        layer.whole = {Vec2(INFINITY), Vec2(-INFINITY), nullptr};
        layer.widest = 0;
        layer.searches = 0;
    }
    hearingCollisions.clear();
    VisitAhead(colliders, &Collider::FetchForStep, [this](Collider& collider) { SortIntoLayer(collider); });
}

void PhysicsWorld::SortIntoLayer(Collider& collider) {
    // Box2D never sees a trigger, so it is brought up to date here, in the pass that reads it anyway.
    if (IsOnlyTrigger(collider)) collider.BeforeStep();
    if (!collider.fixtures.empty() && collider.MayHear(ContactListener::CollisionHooks))
        hearingCollisions.push_back(&collider);
    collider.UpdateOutline();
    const Outline& outline = collider.outline;
    // One sum tests two numbers: an infinity or NaN in either leaves it not finite. Such a
    // collider is left out of the trigger search, where a NaN would upset the sorting by left
    // edge.
    if (!std::isfinite(outline.min.x + outline.max.y)) return;
    Layer& layer = layers.at(collider.layer);
    const bool isDisc = outline.kind == Outline::Kind::Disc && !outline.points.empty();
    layer.extents.push_back({outline.min, outline.max, &collider, &collider.Object(), collider.body.Get(),
                             collider.serial, collider.isTrigger, collider.MayHear(1u << ContactListener::TriggerStay),
                             isDisc, collider.plane, isDisc ? outline.points.front() : Vec2(0), outline.radius});
    layer.whole.min = glm::min(layer.whole.min, outline.min);
    layer.whole.max = glm::max(layer.whole.max, outline.max);
    layer.widest = std::max(layer.widest, outline.max.x - outline.min.x);
    // A trigger is in both lists: here as one that searches, in `extents` as one that may be
    // found. Being a copy, it is not disturbed when `extents` is sorted.
    if (collider.isTrigger) layer.triggers.push_back(layer.extents.back());
}

void PhysicsWorld::FindCollisions() {
    // From the side of those who listen, which in a crowd are few.
    for (Collider* collider : hearingCollisions) {
        // The list holds the contacts of the whole body, including those of other colliders on it,
        // hence the check below. `front` is sound because only colliders with fixtures are
        // gathered.
        for (b2ContactEdge* edge = collider->fixtures.front()->GetBody()->GetContactList(); edge; edge = edge->next) {
            if (!edge->contact->IsTouching()) continue;
            Collider &a = ColliderOf(*edge->contact->GetFixtureA()), &b = ColliderOf(*edge->contact->GetFixtureB());
            // If both sides listen, the pair turns up twice, and Add ignores the second.
            if (&a == collider || &b == collider) contacts.Add(a, b, false);
        }
    }
}

void PhysicsWorld::FindTriggerContacts() {
    for (int number = 0; number < LayerTable::LayerCount; ++number) {
        // Clears the lowest set bit each round: 0b10100 visits layer 2, then layer 4.
        for (std::uint32_t partners = layerTable.PartnersOf(number); partners != 0; partners &= partners - 1) {
            Layer& partner = layers[std::countr_zero(partners)];
            if (partner.extents.empty()) continue;
            for (const Extent& trigger : layers[number].triggers)
                if (trigger.Meets(partner.whole)) FindOverlaps(trigger, partner);
        }
    }
}

void PhysicsWorld::FindOverlaps(const Extent& box, Layer& layer) {
    const auto leftEdge = [](const Extent& extent) { return extent.min.x; };
    // Sorts once in a step, on the 24th search; later ones find the layer still in order.
    if (++layer.searches == FewSearches) std::ranges::sort(layer.extents, {}, leftEdge);
    std::span<const Extent> near = layer.extents;
    // Nothing in the layer is wider than `widest`, so what starts further left than that cannot
    // reach the trigger. For one from x 10 to 12 and a widest of 3, only left edges from 7 to 12
    // are looked at.
    if (layer.searches >= FewSearches)
        near = {std::ranges::lower_bound(near, box.min.x - layer.widest, {}, leftEdge),
                std::ranges::upper_bound(near, box.max.x, {}, leftEdge)};
    for (const Extent& extent : near) {
        if (!extent.Meets(box)) continue;
        // Of triggers 4 and 9, the search of 4 adds the pair and that of 9 skips it. Equal serials
        // are the trigger itself, met when its layer is paired with itself.
        if (extent.isTrigger && extent.serial <= box.serial) continue; // the other one finds this pair
        if (box.CanMeet(extent) && box.Overlaps(extent))
            contacts.Add({box.collider, box.serial, box.hearsStay}, {extent.collider, extent.serial, extent.hearsStay},
                         true);
    }
}

} // namespace kelp

/*
 * Keeps each collider's outline in world space and, for solid ones, Box2D fixtures that match it.
 * BeforeStep finds the body that carries the collider, and FitFixtures rebuilds the fixtures only
 * when the outline has shifted relative to that body; triggers have an outline but no fixtures.
 * Each kind of collider supplies its points through Trace. Contacts reach the object's other
 * components through Tell, which calls those that listen for that hook.
 */
#include "engine/physics/Collider.h"

#include "engine/base/Ahead.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(CircleCollider);
KELP_COMPONENT(BoxCollider);
KELP_COMPONENT(EdgeCollider);

namespace {

constexpr float MinSide = 4 * b2_linearSlop; // Box2D cannot take a smaller polygon or edge

bool IsSolidBox(const std::vector<b2Vec2>& corners) {
    const b2Vec2 along = corners[1] - corners[0], across = corners[3] - corners[0];
    // The cross product is the box's area, and area over the longest side is its thickness. Were
    // MinSide 0.02, a box of 10 by 0.01 would fail: 0.1 is not above 0.2.
    return std::abs(b2Cross(along, across)) > MinSide * std::max({along.Length(), across.Length(), MinSide});
}

} // namespace

Vec2 Collider::ToWorld(Vec2 point) const {
    const Mat4& world = GetTransform().World();
    // The matrix column and row of the plane's second axis: Y, or Z for a plane on the ground. The
    // result is in plane coordinates, and the axis that leaves the plane is dropped.
    const int second = plane == PhysicsPlane::XY ? 1 : 2;
    const float x = point.x + offset.x, y = point.y + offset.y;
    return {world[0].x * x + world[second].x * y + world[3].x,
            world[0][second] * x + world[second][second] * y + world[3][second]};
}

float Collider::WorldScale() const {
    const Vec2 scale = Flatten(GetTransform().Scale(), plane);
    // A disc cannot become an ellipse, so the larger scale wins: (2, -3) gives 3.
    return std::max(std::abs(scale.x), std::abs(scale.y));
}

void Collider::OnEnable() {
    PerRun<PhysicsWorld>().Add(*this);
    shapeChanged = true;
}

void Collider::OnDisable() {
    DropFixtures();
    if (serial != 0) PerRun<PhysicsWorld>().Remove(*this);
}

void Collider::OnDestroy() {
    if (auto* world = FindPerRun<PhysicsWorld>()) world->contacts.EndLost();
}

void Collider::FetchForStep(int /*round*/) {
    Prefetch(&GetTransform());
    Prefetch(&Object());
}

void Collider::BeforeStep() {
    const bool mustRebuild = std::exchange(shapeChanged, false) || layer != Object().Layer();
    if (mustRebuild) {
        layer = Object().Layer();
        Body* nearest = Object().FindInParents<Body>();
        if (nearest) plane = nearest->plane;
        // The plane comes from the nearest body even when that one is inactive, but only a
        // simulated body can carry fixtures; otherwise they go to the world's ground.
        body = nearest && nearest->simulated ? nearest : nullptr;
        // Makes UpdateOutline trace again though the transform is unchanged, as after a new radius
        // or plane.
        tracedVersion = 0;
    }
    // What the step itself moves is traced after it, so a change seen here is the game's.
    if (mustRebuild || (!isTrigger && tracedVersion != GetTransform().Version())) FitFixtures(mustRebuild);
}

void Collider::UpdateOutline() {
    const unsigned version = GetTransform().Version();
    if (std::exchange(tracedVersion, version) == version) return;
    outline.points.clear();
    Trace(outline);
    outline.UpdateBounds();
}

void Collider::FitFixtures(bool mustRebuild) {
    if (isTrigger) return DropFixtures();
    UpdateOutline();
    b2Body& carrier = body ? *body->simulated : PerRun<PhysicsWorld>().Ground();
    Outline local = outline;
    // Relative to its carrier, a collider that merely rides along keeps the same outline, so
    // moving a body does not rebuild its fixtures.
    for (Vec2& point : local.points) point = FromBox2D(carrier.GetLocalPoint(ToBox2D(point)));
    if (!mustRebuild && local.IsCloseTo(fitted)) return;
    DropFixtures();
    fitted = std::move(local);

    std::vector<b2Vec2> points;
    for (const Vec2& point : fitted.points) points.push_back(ToBox2D(point));
    // The old fixtures are gone by now, so a collider with a point that is not finite collides
    // with nothing.
    if (!std::ranges::all_of(points, &b2Vec2::IsValid)) return;
    if (fitted.kind == Outline::Kind::Disc) {
        b2CircleShape disc;
        disc.m_p = points.front();
        disc.m_radius = fitted.radius;
        AddFixture(carrier, disc);
    } else if (fitted.kind == Outline::Kind::Chain) {
        // Four points give three edges, and fewer than two give none. An edge too short for Box2D
        // is left out and its neighbours stay.
        for (std::size_t i = 1; i < points.size(); ++i) {
            b2EdgeShape edge;
            edge.SetTwoSided(points[i - 1], points[i]);
            if (b2Distance(points[i - 1], points[i]) > MinSide) AddFixture(carrier, edge);
        }
    } else if (IsSolidBox(points)) {
        b2PolygonShape polygon;
        polygon.Set(points.data(), static_cast<int>(points.size()));
        AddFixture(carrier, polygon);
    }
}

void Collider::AddFixture(b2Body& carrier, const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.friction = 0; // everything slides along walls and through crowds
    // Lets a contact be traced from the fixture back to its collider.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    // Box2D copies the shape, so the caller's may be a local. The density stays 0, which keeps the
    // body's mass as it was set.
    fixtures.push_back(carrier.CreateFixture(&definition));
}

void Collider::DropFixtures() {
    if (fixtures.empty()) return;
    // Asked of the fixture, not of the body member, which BeforeStep may already have pointed at
    // another body.
    b2Body& carrier = *fixtures.front()->GetBody();
    // Losing a fixture makes Box2D forget the mass that the body was given.
    b2MassData mass;
    carrier.GetMassData(&mass);
    for (b2Fixture* fixture : fixtures) carrier.DestroyFixture(fixture);
    carrier.SetMassData(&mass);
    fixtures.clear();
}

void Collider::FindListeners() {
    const auto& components = Object().Components();
    // An added component changes the last one, and a removed one changes the count, so the
    // dynamic_cast search runs only when the list differs. The list is never empty, as this
    // collider is in it.
    const Owner last(*components.back());
    if (std::exchange(lastSearched, last) == last && components.size() == componentCount) return;
    componentCount = components.size();
    listeners.clear();
    for (const auto& component : components)
        if (auto* hooks = dynamic_cast<ContactListener*>(component.get()))
            listeners.push_back({component.get(), hooks});
    NoteHeardHooks();
}

void Collider::NoteHeardHooks() {
    heardHooks = 0;
    for (const Listener& listener : listeners)
        if (listener.component) heardHooks |= listener.hooks->heardHooks;
}

// Cheap enough to ask before a contact is told: it compares only the count, and leaves the fuller
// check to FindListeners.
bool Collider::MayHear(unsigned hooks) {
    if (Object().Components().size() != componentCount) FindListeners();
    return (heardHooks & hooks) != 0;
}

void Collider::Tell(ContactListener::Hook hook, Collider& other) {
    // Indexed by Hook, so the order must match that enum's values, as must the bits of heardHooks:
    // hook 3 is bit 3, OnCollisionEnter.
    static constexpr std::array Calls{&ContactListener::OnTriggerEnter,  &ContactListener::OnTriggerStay,
                                      &ContactListener::OnTriggerExit,   &ContactListener::OnCollisionEnter,
                                      &ContactListener::OnCollisionStay, &ContactListener::OnCollisionExit};
    FindListeners();
    for (const Listener& listener : listeners) {
        if (!listener.component || !(listener.hooks->heardHooks >> hook & 1) || !listener.component->IsEnabled())
            continue;
        // Caught for each listener, so that one that throws does not keep the contact from the
        // rest.
        try {
            (listener.hooks->*Calls[hook])(other);
        } catch (const std::exception& error) {
            ReportFault(Format("contact of {0} with {1}: {2}", Object().Path(), other.Object().Path(), error.what()));
        }
    }
    // The calls may have changed what the listeners hear, so MayHear needs the union taken afresh.
    NoteHeardHooks();
}

void CircleCollider::Trace(Outline& traced) const {
    traced.kind = Outline::Kind::Disc;
    traced.points.push_back(ToWorld(Vec2(0)));
    traced.radius = std::abs(radius) * WorldScale();
}

void BoxCollider::Trace(Outline& traced) const {
    traced.kind = Outline::Kind::Polygon;
    // In order around the box, as IsSolidBox takes corners 1 and 3 for the neighbours of corner 0.
    // A size of (4, 2) gives (-2, -1), (2, -1), (2, 1), (-2, 1) before the offset.
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
        traced.points.push_back(ToWorld(corner * size / 2.0f));
}

// From inside, a ray crosses the line an odd number of times.
bool EdgeCollider::Encloses(Vec2 point) const {
    Outline line;
    Trace(line);
    bool isInside = false;
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        const Vec2 from = line.points[i - 1], to = line.points[i];
        // Counts a corner at the point's own height once, not twice, and skips level edges, which
        // would divide by zero below.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        // The ray runs towards greater x. For an edge from (0, 0) to (4, 4) and the point (1, 2),
        // the crossing is at x = 2, so it counts.
        if (point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) isInside = !isInside;
    }
    return closed && isInside;
}

void EdgeCollider::Trace(Outline& traced) const {
    traced.kind = Outline::Kind::Chain;
    for (const Vec2& point : points) traced.points.push_back(ToWorld(point));
    // Repeating the first point makes the last edge lead back to the start, for the fixtures and
    // for Encloses alike.
    if (closed && !points.empty()) traced.points.push_back(ToWorld(points.front()));
}

} // namespace kelp

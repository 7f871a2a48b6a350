/*
 * Drives the vehicle by holding a finger on the joystick and moving it toward points of a planned
 * way. DriveTo waits for control and turns failure into an exception; TryDriveTo presses, plans,
 * lets Follow steer, and lifts the finger. FindWay builds a GroundMap from the scene's colliders
 * at the moment of the call, so a plan does not follow later changes. Positions are x and z of the
 * map throughout.
 */
#include "pilots/RoverPilot.h"

#include "drive/Script.h"
#include "engine/canvas/Pointer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "home/actor/BuildActorManager.h"
#include "home/actor/GameActor.h"
#include "home/joystick/JoystickController.h"
#include "home/joystick/JoystickSystem.h"
#include "home/zones/BuildingStoreArea.h"
#include "pilots/GroundMap.h"

namespace kelp {
namespace {

constexpr double PatienceSeconds = 15; // longer than any chain of camera shots
constexpr double StuckSeconds = 2;
constexpr int FramesBetweenLooks = 20;

// In map units.
constexpr float Clearance = 0.85f; // more than half the hull's width, for its ends to clear corners as it turns
constexpr float Reach = 1.25f;     // a little more than half the hull's length
constexpr float LookAhead = 0.6f;
constexpr float BrakingDistance = 0.5f;
constexpr float ArrivalDistance = 0.12f;

// In fractions of the screen.
constexpr Vec2 ThumbRest{0.5f, 0.3f};
constexpr float ThumbTravel = 0.08f; // of the width: full speed

Vec2 ThumbPixels() {
    return ThumbRest * Vec2(Device::Current().screenSize);
}

Vec2 OnMap(const Transform& transform) {
    return Flatten(transform.Position(), PhysicsPlane::XZ);
}

// Throws when there is no manager or no active actor, so Place and FindWay throw then too.
SceneObject& Vehicle() {
    const BuildActorManager* manager = BuildActorManager::Existing();
    const GameActor* actor = manager ? manager->GetActiveActor() : nullptr;
    if (!actor) throw std::runtime_error("there is no vehicle");
    return actor->Object();
}

// The cheap half of CanSteer, which Follow can afford to ask on each pass.
bool HasJoystick() {
    return BuildActorManager::Existing() && !GetSystem<JoystickSystem>().IsPaused();
}

bool IsStack(const Collider& collider) {
    const auto* store = collider.Object().Find<BuildingStoreArea>();
    return store && store->GetBuildingType() == BuildingType::ResourceStoreOutput;
}

std::string Describe(Vec2 place) {
    return Format("{0:0.0}, {1:0.0}", place.x, place.y);
}

} // namespace

bool RoverPilot::CanSteer() {
    if (!HasJoystick()) return false;
    // The joystick may be running and still be covered, so this looks at what a touch on the
    // thumb's place would really press.
    const SceneObject* touched = Pointer::PressTargetAt(ThumbPixels());
    return touched && touched->Find<JoystickController>();
}

Vec2 RoverPilot::Place() {
    return OnMap(Vehicle().GetTransform());
}

std::vector<Vec2> RoverPilot::FindWay(Vec2 place) {
    const Transform& vehicle = Vehicle().GetTransform();
    std::vector<Outline> walls, stacks;
    for (const Collider* collider : Scene::Current().FindAll<Collider>()) {
        const Outline& outline = collider->GetOutline();
        // The vehicle's own colliders are left out, or it would stand inside a wall from the
        // start.
        if (!collider->IsActive() || outline.points.empty() || collider->GetTransform().IsUnder(vehicle)) continue;
        // The test uses the bounding box, so a goal near a slanted stack may count as inside it.
        // The stack that holds the goal is no detour, as the vehicle is meant to go there.
        const bool holdsGoal = Rect::FromCorners(outline.min, outline.max).Contains(place);
        if (!collider->IsTrigger()) walls.push_back(outline);
        // A solid stack is in both lists, and there the wall decides; a trigger is merely dearer
        // ground.
        if (IsStack(*collider) && !holdsGoal) stacks.push_back(outline);
    }
    return GroundMap(std::move(walls), std::move(stacks), Clearance, Reach).FindWay(Place(), place);
}

void RoverPilot::DriveTo(const Target& target) {
    // The result is not needed: the count below reports a target that never appeared as well as
    // one that is ambiguous.
    driver.PlayUntil([&] { return !target.Objects().empty(); }, PatienceSeconds);
    const std::vector<SceneObject*> objects = target.Objects();
    if (objects.size() != 1) throw std::runtime_error(Format("{0} objects are {1}", objects.size(), target));
    DriveTo(OnMap(objects.front()->GetTransform()));
}

void RoverPilot::DriveTo(Vec2 place) {
    if (!driver.PlayUntil(CanSteer, PatienceSeconds)) {
        const SceneObject* cover = Pointer::HitTest(ThumbPixels());
        throw std::runtime_error("the joystick is locked, or the touch goes to " + (cover ? cover->Path() : "nothing"));
    }
    if (TryDriveTo(place)) return;
    // The causes are asked in this order because an interruption may leave a good way behind, and
    // "stuck" is what remains when a way exists.
    const char* problem = !CanSteer() ? "interrupted" : FindWay(place).empty() ? "no way" : "stuck";
    throw std::runtime_error(Format("{0} at {1}, going to {2}", problem, Describe(Place()), Describe(place)));
}

bool RoverPilot::TryDriveTo(Vec2 place) {
    if (!CanSteer()) return false;
    driver.Press(ThumbPixels());
    // If control was lost with the press, the empty way skips Follow, and the finger is still
    // lifted below.
    const std::vector<Vec2> way = CanSteer() ? FindWay(place) : std::vector<Vec2>();
    const bool arrived = !way.empty() && Follow(way);
    driver.Release();
    return arrived;
}

bool RoverPilot::Follow(const std::vector<Vec2>& way) {
    std::size_t next = 0;
    // Asking where a touch would go costs more than a frame, so it is asked only now and then.
    const auto isFree = [] { return Time::FrameCount() % FramesBetweenLooks != 0 || CanSteer(); };
    for (double lastProgress = Time::RealNow(); HasJoystick() && isFree();) {
        // Progress means passing a point of the way, not mere movement. Once the last point is the
        // aim the clock is no longer renewed, so the final stretch must be done within this time.
        if (Time::RealNow() - lastProgress >= StuckSeconds) return false;
        const Vec2 here = Place();
        const float left = Distance(here, way.back());
        if (left < ArrivalDistance) return true;
        // Points closer than the look-ahead are skipped, which rounds off the grid's corners. On a
        // straight way with steps of 0.25, a vehicle on point 0 aims for point 3, at 0.75. The
        // last point is not skipped.
        for (; next + 1 < way.size() && Distance(here, way[next]) < LookAhead; ++next) lastProgress = Time::RealNow();
        // The push weakens near the end: at 0.25 from it the thumb goes half as far. The arrival
        // test above keeps the distance from being zero here.
        const Vec2 push = Normalized(way[next] - here) * std::min(1.0f, left / BrakingDistance);
        driver.MoveTo(ThumbPixels() + push * ThumbTravel * static_cast<float>(Device::Current().screenSize.x));
    }
    return false;
}

KELP_VERB(drive, "to OBJECT, or at X Z") {
    if (words.TakeIf("to")) return RoverPilot(driver).DriveTo(words.TakeTarget());
    if (!words.TakeIf("at")) throw std::invalid_argument("expected to or at");
    // X is read in a statement of its own, since the order in which two arguments are evaluated is
    // not fixed.
    const double x = words.TakeNumber();
    RoverPilot(driver).DriveTo(Vec2(x, words.TakeNumber()));
}

} // namespace kelp

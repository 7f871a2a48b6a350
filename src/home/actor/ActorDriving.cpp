/*
 * Drives the vehicle by the joystick, animates its body and wheels, and slides it out of a
 * building that overlaps it. The move controller reads the stick's direction at each fixed step,
 * while the two animation controllers act on changes of the joystick's state. BuildActorSystem
 * supplies the speed and is told the position when the stick goes idle or the vehicle has been
 * cleared, not during the drive.
 */
#include "home/actor/ActorDriving.h"

#include "core/jobs/JobUtils.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "home/actor/BuildActorSystem.h"
#include "home/actor/GameActor.h"
#include "home/joystick/JoystickSystem.h"

namespace kelp {

KELP_COMPONENT(ActorMoveController);
KELP_COMPONENT(ActorAnimController);
KELP_COMPONENT(ActorWheelAnimController);

namespace {
constexpr float SmallestTurn = 0.01f; // between two directions of the stick
constexpr float TurnSeconds = 0.2f;
constexpr float WheelTurnSeconds = 1;

// Getting out of a building that has risen over the vehicle. In units, but for the counts and the time.
constexpr float Deeper = 0.04f;   // than the solver leaves the vehicle in a wall it rests against
constexpr float ClearStep = 0.1f; // between the places tried along a way out
constexpr float FarthestOut = 5;  // more than any building is deep
constexpr int WaysOut = 16;       // evenly round, the first straight back
constexpr float ClearSeconds = 0.25f;

Outline Shifted(const Outline& shape, Vec2 shift) {
    Outline moved = shape;
    for (Vec2& point : moved.points) point += shift;
    // The copied bounds still belong to the old points.
    moved.UpdateBounds();
    return moved;
}

/// The shape with its corners drawn in towards its middle, so that it meets only what goes deeper into it.
Outline Inner(const Outline& shape) {
    Outline inner = shape;
    Vec2 middle(0);
    for (const Vec2& point : shape.points) middle += point / static_cast<float>(shape.points.size());
    // A corner moves 0.06 towards the middle. On a square hull that draws each side in by about
    // 0.042, just over Deeper, so a wall the vehicle merely rests against does not count as
    // overlapping.
    for (Vec2& point : inner.points) point += Normalized(middle - point) * Deeper * 1.5f;
    inner.UpdateBounds();
    return inner;
}

bool MeetsAny(const Outline& shape, const std::vector<const Outline*>& walls) {
    return std::ranges::any_of(walls, [&](const Outline* wall) { return shape.Overlaps(*wall); });
}

} // namespace

void ActorMoveController::OnFixedStep() {
    const Vec3 direction = Unflatten(GetSystem<JoystickSystem>().Model.direction, PhysicsPlane::XZ);
    // oldDirection is the last direction turned to, not that of the last step, so a slow drift of
    // the stick adds up until it passes the limit. A centred stick gives no direction to look in,
    // and the heading stays.
    if (direction != Vec3(0) && Distance(direction, oldDirection) > SmallestTurn) {
        oldDirection = direction;
        // Ends the turn still running, and also a slide begun by SlideClear, which moves the same
        // transform.
        Tween::KillAll(GetTransform());
        Tween::Rotate(GetTransform(), ToEuler(LookRotation(direction)), TurnSeconds);
    }
    actorBody->SetVelocity(direction * GetSystem<BuildActorSystem>().GetActorSpeed());
}

void ActorMoveController::StandClear() {
    JobUtils::Delay(this, 0, [this] { SlideClear(); });
}

void ActorMoveController::SlideClear() {
    const Collider* hull = nullptr;
    // Of several solid colliders, the last one found serves as the hull.
    for (const Collider* collider : Object().FindAllInChildren<Collider>())
        if (!collider->IsTrigger()) hull = collider;
    if (!hull || hull->GetOutline().points.empty()) return;
    const Outline inner = Inner(hull->GetOutline());
    // The way out may lead through the walls in standsIn, which the vehicle already overlaps, but
    // not through those in around, or it would be pushed from one building into another.
    std::vector<const Outline*> around, standsIn;
    for (const Collider* collider : Scene::Current().FindAll<Collider>()) {
        const Outline& wall = collider->GetOutline();
        if (collider->IsTrigger() || wall.points.empty() || collider->GetTransform().IsUnder(GetTransform())) continue;
        (inner.Overlaps(wall) ? standsIn : around).push_back(&wall);
    }
    // The solver may have pushed it out already, which nothing saves.
    if (standsIn.empty()) return GetSystem<BuildActorSystem>().SetActorPos(GetTransform().Position());
    const Vec2 back = -Flatten(GetTransform().Forward(), PhysicsPlane::XZ);
    float shortest = FarthestOut;
    Vec2 out(0);
    for (int way = 0; way < WaysOut; ++way) {
        // Steps of 22.5 degrees: way 4 has turned by 90 and way 8 points straight ahead.
        const float turn = static_cast<float>(way) * 2 * Pi / WaysOut;
        const Vec2 along(back.x * std::cos(turn) - back.y * std::sin(turn),
                         back.x * std::sin(turn) + back.y * std::cos(turn));
        // The best distance so far bounds the search, so a later way wins only if it is shorter; a
        // tie keeps the earlier one. Once a way gets clear, lowering the bound also ends its own
        // loop.
        for (float distance = ClearStep; distance < shortest; distance += ClearStep) {
            // The drawn-in shape is used here so that the vehicle can slide along a wall it
            // touches. The test below takes the full outline, as the vehicle must end up wholly
            // clear of what it stood in.
            if (MeetsAny(Shifted(inner, along * distance), around)) break;
            if (!MeetsAny(Shifted(hull->GetOutline(), along * distance), standsIn)) {
                shortest = distance;
                out = along * distance;
            }
        }
    }
    // No way was free within the 5 units, so the vehicle stays where it is.
    if (out == Vec2(0)) return;
    const Vec3 place = GetTransform().Position() + Unflatten(out, PhysicsPlane::XZ);
    Tween::Move(GetTransform(), place, ClearSeconds);
    // The end of the slide is passed on at once, since the transform reaches it only after
    // ClearSeconds.
    GetSystem<BuildActorSystem>().SetActorPos(place);
}

void ActorAnimController::OnEnable() {
    SetActorMoveState(ActorAnimState::Pause);
    WhileActive(GetSystem<JoystickSystem>().OnStateChanged,
                [this](JoystickState state) { OnJoystickStateChanged(state); });
}

void ActorAnimController::SetActorMoveState(ActorAnimState state) {
    // A vehicle without an animator still reports its state to gameActor.
    if (actorAnimator) actorAnimator->SetInt("State", static_cast<int>(state));
    gameActor->SetActorMoveState(state);
}

void ActorAnimController::OnJoystickStateChanged(JoystickState state) {
    if (state == JoystickState::Drag) SetActorMoveState(ActorAnimState::Run);
    if (state == JoystickState::Pause) SetActorMoveState(ActorAnimState::Pause);
    if (state == JoystickState::Idle) {
        SetActorMoveState(ActorAnimState::Idle);
        GetSystem<BuildActorSystem>().SetActorPos(GetTransform().Position());
    }
}

void ActorWheelAnimController::OnEnable() {
    WhileActive(GetSystem<JoystickSystem>().OnStateChanged,
                [this](JoystickState state) { OnJoystickStateChanged(state); });
}

void ActorWheelAnimController::OnJoystickStateChanged(JoystickState state) {
    const bool isDragged = state == JoystickState::Drag;
    // A change from Pause to Idle leaves the wheels alone, and a repeated Drag does not start the
    // spin again.
    if (isDragged != isRunning) RefreshWheelAnim(isDragged);
}

void ActorWheelAnimController::RefreshWheelAnim(bool spin) {
    isRunning = spin;
    spin ? SpinWheels(allWheels, WheelTurnSeconds) : StopWheels(allWheels);
}

} // namespace kelp

/*
 * Picks the way an automatic player should walk at one moment of a fight. The constructor reads
 * the stage once into plain data: threats with their motion, the corners of the fence and the
 * single most tempting goal. BestDirection then scores standing still and sixteen ways against
 * that data, weighing progress towards the goal against the danger at a few moments ahead. The
 * data does not follow the stage, so a new Battlefield is needed for each fresh look.
 */
#include "pilots/Battlefield.h"

#include "core/helpers/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineView.h"
#include "shooter/enemies/Enemy.h"
#include "shooter/guns/Bullet.h"
#include "shooter/guns/DirectDir.h"
#include "shooter/hazards/Laser.h"
#include "shooter/levels/EnemySpawner.h"
#include "shooter/mecha/Player.h"
#include "shooter/pickups/Pickable.h"
#include "shooter/stage/STGMain.h"

namespace kelp {
namespace {

// Lengths are world units.
constexpr float Sight = 8; // beyond which threats are ignored
constexpr float MechaRadius = 0.5f;
constexpr float EnemyMargin = 1.3f, ShotMargin = 0.5f, FenceMargin = 1.5f;
constexpr float BeamLength = 17;
constexpr float ShootingShare = 0.75f; // of the gun's reach: the distance at which it likes its nearest enemy

constexpr int Directions = 16;
// At a speed of 4 units a second these look 0.6, 1.6 and 2.8 units along the way.
constexpr std::array Foresight{0.15f, 0.4f, 0.7f}; // seconds ahead at which it judges a way

// What counts in the choice of a way; walking straight at the goal counts 1.
constexpr float TouchCost = 5;
// Added in full for keeping the last way and taken off for turning right round, so that two nearly
// equal ways do not make the mecha waver.
constexpr float HabitWorth = 0.15f;
// What counts in the choice of the goal, divided by its distance.
constexpr float CrystalWorth = 1, MagnetWorth = 4, BoxWorth = 10, RepairWorth = 12, PreyWorth = 0.3f;

Vec2 PlaceOf(const Component& component) {
    return component.GetTransform().Position();
}

float RadiusOf(const Component& component) {
    return component.Object().Get<CircleCollider>().Radius();
}

Player& Mecha() {
    return *STGMain::Instance().GetPlayer();
}

// The configured speed times the fixed step gives units a second, which the forecasts multiply by
// seconds.
float SpeedOf(const Entity& entity) {
    return static_cast<float>(entity.moveSpeedConfig.Value()) * Time::FixedStep;
}

// A repair is worth more the more life is missing: 12 * (1 - 0.75) = 3 at three quarters, and 0 at
// full life, which Want then ignores. Crystals grow by the square root, so a pile of 9 counts as 3
// and not as 9.
float WorthOf(const Pickable& pickup) {
    if (dynamic_cast<const BoxItem*>(&pickup)) return BoxWorth;
    if (dynamic_cast<const MagnetItem*>(&pickup)) return MagnetWorth;
    if (dynamic_cast<const LifeItem*>(&pickup)) return RepairWorth * (1 - Mecha().liveConfig.GetPercentage());
    return CrystalWorth * std::sqrt(static_cast<float>(pickup.count));
}

/// From 1 for a touch down to 0 at the margin.
float Nearness(float gap, float margin) {
    // Squaring keeps the outer part of the margin mild: half way in gives 0.25. An overlap has a
    // negative gap and goes above 1, so a deeper one counts as worse.
    const float nearness = std::max(1 - gap / margin, 0.0f);
    return nearness * nearness;
}

} // namespace

// The order matters: the enemies are measured from mecha, and SeePickups needs the arena that
// SeeHazards fills. Far threats are dropped only at the end, which leaves the goal alone, so an
// enemy out of sight can still be walked towards.
Battlefield::Battlefield() : mecha(PlaceOf(Mecha())), speed(SpeedOf(Mecha())) {
    SeeEnemies();
    SeeBullets();
    SeeHazards();
    SeePickups();
    std::erase_if(threats, [this](const Threat& threat) { return Distance(threat.position, mecha) > Sight; });
}

void Battlefield::SeeEnemies() {
    std::optional<Vec2> nearest;
    for (const Ref<Enemy>& enemy : STGMain::Instance().GetEnemies()) {
        if (!enemy->IsLiving()) continue;
        const Vec2 place = PlaceOf(*enemy);
        threats.push_back({place, Vec2(enemy->GetMoveDir()) * SpeedOf(*enemy), RadiusOf(*enemy), EnemyMargin});
        if (!nearest || Distance(place, mecha) < Distance(*nearest, mecha)) nearest = place;
        // A boss's beam is stood in for by 17 still points, one unit apart from the boss outwards,
        // because a threat can only be round.
        if (const Laser* laser = enemy->IsBoss() ? enemy->Object().FindInChildren<Laser>() : nullptr)
            for (float along = 0; along < BeamLength; ++along)
                threats.push_back({place + Vec2(laser->GetTransform().Right()) * along, {}, 0, ShotMargin});
    }
    // The reach is configured in hundredths of a unit. A value of 800 gives 8 units, so the
    // nearest enemy is a goal only while it is more than 6 away; closer than that, it is only a
    // threat.
    const float reach = static_cast<float>(Mecha().warnShootDistConfig.Value()) / 100;
    if (nearest && Distance(*nearest, mecha) > reach * ShootingShare) Want(*nearest, PreyWorth);
}

void Battlefield::SeeBullets() {
    for (const Ref<Bullet>& bullet : STGMain::Instance().GetBullets()) {
        if (!bullet->IsLiving() || bullet->Object().Layer() != Layers::EBULLET) continue;
        // Unlike SpeedOf, this takes the bullet's speed as units a second already.
        const Vec2 velocity = bullet->GetTransform().Right() * static_cast<float>(bullet->moveSpeed);
        threats.push_back({PlaceOf(*bullet), velocity, RadiusOf(*bullet), ShotMargin});
    }
}

void Battlefield::SeeHazards() {
    for (const Transform* child : STGMain::Instance().GetTransform().Children())
        if (child->Object().Layer() == Layers::VENOM)
            threats.push_back({PlaceOf(*child), {}, RadiusOf(*child), ShotMargin});
    // The corners are turned into world places, so that they can be compared with the mecha's.
    // Without a fence the arena stays empty.
    if (const SceneObject* fence = EnemySpawner::Instance().GetFence())
        for (const Vec3& corner : fence->FindInChildren<LineView>()->points)
            arena.emplace_back(fence->GetTransform().PointToWorld(corner));
}

void Battlefield::SeePickups() {
    for (const Transform* child : STGMain::Instance().GetTransform().Children()) {
        const Pickable* pickup =
            child->Object().Layer() == Layers::PICKABLE ? child->Object().Find<Pickable>() : nullptr;
        if (pickup && !pickup->hasPicked && DepthInArena(PlaceOf(*pickup)) > 0)
            Want(PlaceOf(*pickup), WorthOf(*pickup));
    }
}

// Worth is weighed against distance: a box at 10 units pulls with 1, a single crystal at 2 units
// with 0.5, so the box wins. The distance counts as at least 0.5, which avoids a division by zero.
// On a tie the earlier goal stays.
void Battlefield::Want(Vec2 place, float worth) {
    const float pull = worth / std::max(Distance(place, mecha), MechaRadius);
    if (pull <= temptation) return;
    temptation = pull;
    goal = place;
}

// Takes the smallest distance to the lines through the sides, each measured along the normal on
// the left, which points inwards for anticlockwise corners. For a side from (0, 0) to (10, 0), the
// place (3, 2) lies 2 inside. This holds for a convex fence. Without a fence the result is the
// largest float, so every place counts as deep inside.
float Battlefield::DepthInArena(Vec2 place) const {
    float depth = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < arena.size(); ++i) {
        const Vec2 side = Normalized(arena[(i + 1) % arena.size()] - arena[i]);
        depth = std::min(depth, glm::dot(place - arena[i], Vec2(-side.y, side.x)));
    }
    return depth;
}

// Threats are moved on by the given seconds and their dangers added up, so two near misses can
// outweigh one. An enemy of radius 0.5 whose centre is 1.65 away leaves a gap of 0.65, half its
// margin, and adds 0.25.
float Battlefield::DangerAt(Vec2 place, float seconds) const {
    float danger = Nearness(DepthInArena(place) - MechaRadius, FenceMargin);
    for (const Threat& threat : threats) {
        const float gap = Distance(place, threat.position + threat.velocity * seconds) - threat.radius - MechaRadius;
        danger += Nearness(gap, threat.margin);
    }
    return danger;
}

float Battlefield::ScoreOf(Vec2 direction) const {
    // With a goal, walking at it earns 1, standing 0 and walking away -1. Without one, walking
    // costs 0.5, so the mecha stays put unless moving saves more danger than that.
    float score = temptation > 0 ? glm::dot(direction, Normalized(goal - mecha)) : -Length(direction) / 2;
    for (const float seconds : Foresight) score -= TouchCost * DangerAt(mecha + direction * speed * seconds, seconds);
    return score;
}

// Standing still is the first candidate and gets no bonus for habit. The ways lie 22.5 degrees
// apart, and one has to beat the best so far, not just equal it. A zero heading gives no way a
// bonus.
Vec2 Battlefield::BestDirection(Vec2 heading) const {
    Vec2 best{0};
    float bestScore = ScoreOf(best);
    for (int i = 0; i < Directions; ++i) {
        const Vec2 direction = Turned({1, 0}, 360.0f * static_cast<float>(i) / Directions);
        const float score = ScoreOf(direction) + HabitWorth * glm::dot(direction, heading);
        if (score <= bestScore) continue;
        best = direction;
        bestScore = score;
    }
    return best;
}

} // namespace kelp

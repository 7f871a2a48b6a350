#include <box2d/box2d.h>

#include <cstdio>

#include "bench/Bench.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "pilots/QuickFight.h"
#include "shooter/abilities/AbilityDataConfig.h"
#include "shooter/effects/GamePool.h"
#include "shooter/enemies/Enemy.h"
#include "shooter/levels/EnemySpawner.h"
#include "shooter/mecha/Player.h"
#include "shooter/stage/Constant.h"
#include "shooter/stage/GameManager.h"
#include "shooter/stage/STGMain.h"
#include "shooter/values/EntityData.h"

namespace kelp {
namespace {

constexpr int Level = 4;
constexpr int Swarmer = 201;           // its row
constexpr int Endless = 2'000'000'000; // life
constexpr int Pickups = 1000;
constexpr Vec2 PickupDistances{6, 16}; // units: beyond the mecha's reach
constexpr int GatheringSteps = 450;    // until the crowd has closed round the mecha
constexpr int MeasuredSteps = 400;     // of the drawn figures
constexpr int Rounds = 9;              // of each world
constexpr int RoundSteps = 50;         // of each world in a round, taken in turns
// The share by which the two worlds may differ in contacts: a blast now and then scatters the fight's crowd.
constexpr float ContactTolerance = 0.15f;

/// What Box2D holds and works on, and how it solves it.
struct Census {
    /// `solved`: the passes and the step length that the world was last stepped with.
    Census(const b2World& world, const Solving& solved) : solving(solved) {
        solving.continuous = world.GetContinuousPhysics();
        solving.sleeping = world.GetAllowSleeping();
        for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
            ++bodies;
            for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
                ++(fixture->IsSensor() ? sensors : shapes);
        }
        for (const b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext())
            contacts += contact->IsTouching() ? 1 : 0;
        pairs = world.GetContactCount();
    }

    int bodies = 0, shapes = 0, sensors = 0;
    int contacts = 0; // touching
    int pairs = 0;    // whose boxes overlap, which Box2D looks at
    Solving solving;  // with the switches as the world holds them
};

/// A world that Box2D solves as it solves the fight's, holding a copy of every body of the fight, each with its shapes
/// and mass, and nothing else of the game. The enemies among them chase the mecha by the enemies' rule.
class BareHorde {
public:
    explicit BareHorde(const b2World& fight) {
        for (const b2Body* body = fight.GetBodyList(); body; body = body->GetNext()) {
            b2Body& twin = Copy(*body);
            twins.push_back({body, &twin});
            const b2Fixture* fixture = body->GetFixtureList();
            const SceneObject* object = fixture ? &ColliderOf(const_cast<b2Fixture&>(*fixture)).Object() : nullptr;
            if (!object) continue;
            if (const Enemy* enemy = object->Find<Enemy>())
                chasers.push_back({&twin, Vec2(enemy->GetMoveDir()), enemy});
            if (object->Find<Player>()) mecha = &twin;
        }
        if (!mecha) throw std::runtime_error("the fight has no mecha to chase");
        const EnemyData& row = *EnemyDataConfig::Instance().GetConfigByID(Swarmer);
        speed = static_cast<float>(row.GetData(SingleType::MoveSpeed).basic) * Time::FixedStep;
        turn = row.rotateSpeed / 10 * Time::FixedStep;
    }

    /// Puts every body where its original is, going as fast. The fight must still hold the same bodies.
    void Follow(const b2World& fight) {
        if (fight.GetBodyCount() != world.GetBodyCount()) throw std::runtime_error("the fight's bodies came or went");
        for (const auto& [original, twin] : twins) {
            twin->SetTransform(original->GetPosition(), original->GetAngle());
            twin->SetLinearVelocity(original->GetLinearVelocity());
            twin->SetAwake(original->IsAwake());
        }
        for (Chaser& chaser : chasers) chaser.heading = Vec2(chaser.enemy->GetMoveDir());
    }

    /// `fights`: how the fight's world is solved.
    void Step(const Solving& fights) {
        const b2Vec2 target = mecha->GetPosition();
        mecha->SetLinearVelocity({0, 0});
        for (Chaser& chaser : chasers) {
            const Vec2 way{target.x - chaser.body->GetPosition().x, target.y - chaser.body->GetPosition().y};
            chaser.body->SetLinearVelocity({chaser.heading.x * speed, chaser.heading.y * speed});
            chaser.heading = Normalized(Lerp(chaser.heading, Normalized(way), turn));
            if (std::abs(way.x) > Constant::endRange.x || std::abs(way.y) > Constant::endRange.y)
                chaser.body->SetTransform(target + b2Vec2(0, Constant::VerRange.y - 3), 0);
        }
        fights.Step(world);
        solved = fights;
    }

    Census Count() const { return Census(world, solved); }

private:
    struct Chaser {
        b2Body* body;
        Vec2 heading;
        const Enemy* enemy; // whose body it copies
    };
    struct Twin {
        const b2Body* original;
        b2Body* copy;
    };

    b2Body& Copy(const b2Body& original) {
        b2BodyDef definition;
        definition.type = original.GetType();
        definition.position = original.GetPosition();
        definition.angle = original.GetAngle();
        definition.linearVelocity = original.GetLinearVelocity();
        definition.linearDamping = original.GetLinearDamping();
        definition.angularDamping = original.GetAngularDamping();
        definition.fixedRotation = original.IsFixedRotation();
        definition.bullet = original.IsBullet();
        definition.awake = original.IsAwake();
        definition.allowSleep = original.IsSleepingAllowed();
        b2Body& twin = *world.CreateBody(&definition);
        for (const b2Fixture* fixture = original.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            b2FixtureDef shape;
            shape.shape = fixture->GetShape();
            shape.friction = fixture->GetFriction();
            shape.restitution = fixture->GetRestitution();
            shape.density = fixture->GetDensity();
            shape.isSensor = fixture->IsSensor();
            shape.filter = fixture->GetFilterData();
            twin.CreateFixture(&shape);
        }
        b2MassData mass;
        original.GetMassData(&mass);
        if (definition.type == b2_dynamicBody) twin.SetMassData(&mass);
        return twin;
    }

    b2World world{b2Vec2(0, 0)};
    std::vector<Twin> twins;
    b2Body* mecha = nullptr;
    std::vector<Chaser> chasers;
    float speed; // units a second
    float turn;  // the share of its turn that a chaser makes in a step
    Solving solved{};
};

std::string Describe(const Solving& solving) {
    return Format("{0} velocity and {1} position passes, continuous collision {2}, sleeping {3}, steps of {4} s",
                  solving.velocityPasses, solving.positionPasses, solving.continuous ? "on" : "off",
                  solving.sleeping ? "on" : "off", solving.step);
}

/// Throws unless the two worlds are solved alike, hold the same and touch alike. Their pairs are not held to it:
/// bullets knock the fight's enemies about, and Box2D keeps a pair while their boxes, grown by the jolts, still
/// overlap.
void CheckTwins(const Census& fight, const Census& bare) {
    const int apart = std::abs(fight.contacts - bare.contacts);
    if (fight.solving != bare.solving)
        throw std::runtime_error(Format("the bare world is solved otherwise than the fight's: {0} against {1}",
                                        Describe(bare.solving), Describe(fight.solving)));
    if (fight.bodies != bare.bodies || fight.shapes != bare.shapes || fight.sensors != bare.sensors ||
        static_cast<float>(apart) > ContactTolerance * static_cast<float>(std::max(fight.contacts, bare.contacts)))
        throw std::runtime_error(
            Format("the bare world is no twin of the fight's: {0} bodies, {1} shapes, {2} sensors "
                   "and {3} contacts against {4}, {5}, {6} and {7}",
                   bare.bodies, bare.shapes, bare.sensors, bare.contacts, fight.bodies, fight.shapes, fight.sensors,
                   fight.contacts));
}

void GiveEveryAbility(Player& mecha) {
    for (AbilityData& ability : AbilityDataConfig::Instance().GetAbilityGroup().datas)
        while (!ability.IsMaxUpgradeTimesLimited()) mecha.OnUpgrade(ability);
}

void SetStage(int enemies) {
    STGMain& stage = STGMain::Instance();
    EnemySpawner::Instance().SetEnabled(false);
    GiveEveryAbility(*stage.GetPlayer());
    stage.GetPlayer()->liveConfig = Property(Endless, Endless);
    for (int i = 0; i < enemies; ++i) stage.CreateEnemy(Swarmer).liveConfig = Property(Endless, Endless);
    for (int i = 0; i < Pickups; ++i) {
        Transform& crystal = GamePool::Instance().Create("ExpItem1")->GetTransform();
        crystal.SetParent(&stage.GetTransform());
        const Vec2 place = Normalized(Random::InsideUnitCircle()) * Random::Range(PickupDistances.x, PickupDistances.y);
        crystal.SetPosition(Vec3(place, 0));
    }
}

/// A step is a whole frame of that length: enemies, bullets, mecha, physics, contacts, tweens, routines, the display
/// and the save. Each round starts with the bare world's crowd where the fight's stands; in it the two worlds take
/// turns step by step, so that other work on the machine slows both alike, and neither keeps its memory in the caches
/// from one of its steps to the next, as no step of a drawn game does.
void CompareSteps(Driver& driver, int enemies) {
    StartInFight(driver, Level);
    SetStage(enemies);
    const PhysicsWorld& physics = PerRun<PhysicsWorld>();
    const b2World& fight = physics.Simulated();
    Engine::Current().Frame(Time::FixedStep); // the bodies join Box2D in a step
    BareHorde bareHorde(fight);
    for (int i = 0; i < GatheringSteps; ++i) {
        Engine::Current().Frame(Time::FixedStep);
        bareHorde.Step(physics.Solved());
    }
    Stopwatch step(TimeBase::ThisThread), bare(TimeBase::ThisThread);
    std::vector<double> ratios;
    std::optional<std::pair<Census, Census>> census; // of the last round: the fight's and the bare world's
    for (int round = 0; round < Rounds; ++round) {
        bareHorde.Follow(fight);
        for (int turn = 0; turn < RoundSteps; ++turn) {
            bare.Time(1, [&bareHorde, &physics] { bareHorde.Step(physics.Solved()); });
            step.Time(1, [] { Engine::Current().Frame(Time::FixedStep); });
        }
        const Census bareCensus = bareHorde.Count();
        CheckTwins(census.emplace(Census(fight, physics.Solved()), bareCensus).first, bareCensus);
        ratios.push_back(step.MedianOfLast(RoundSteps) / bare.MedianOfLast(RoundSteps));
    }
    if (!GameManager::Instance().IsPlaying()) throw std::runtime_error("the stage stood still while it was measured");
    std::ranges::sort(ratios);
    const auto print = [enemies](const std::string& name, double figure, int decimals, const char* after = "") {
        std::printf("horde.%s_%d%s %.*f\n", name.c_str(), enemies, after, decimals, figure);
    };
    print("bare_ms", bare.Median(), 2);
    print("step_ms", step.Median(), 2);
    print("ratio", ratios[ratios.size() / 2], 2);
    print("ratio", ratios.back() - ratios.front(), 2, "_spread");
    const auto& [fightCensus, bareCensus] = *census;
    for (const auto& [name, figure] : {std::pair("bodies", fightCensus.bodies),
                                       {"shapes", fightCensus.shapes},
                                       {"sensors", fightCensus.sensors},
                                       {"contacts", fightCensus.contacts},
                                       {"bare_contacts", bareCensus.contacts},
                                       {"pairs", fightCensus.pairs},
                                       {"bare_pairs", bareCensus.pairs}})
        print(name, figure, 0);
    for (const auto& [world, solving] :
         {std::pair(std::string(), fightCensus.solving), {std::string("bare_"), bareCensus.solving}}) {
        print(world + "velocity_passes", solving.velocityPasses, 0);
        print(world + "position_passes", solving.positionPasses, 0);
        print(world + "continuous", solving.continuous, 0);
        print(world + "sleeping", solving.sleeping, 0);
        print(world + "step_length_ms", solving.step * 1000, 1);
    }
}

} // namespace

// Chasers that do not die, round a mecha that fires every weapon.
KELP_BENCH(horde) {
    Driver driver({.screenSize = BenchScreen});
    CompareSteps(driver, 500);
    FrameCost::Measure(driver, MeasuredSteps).Print("horde");
    std::printf("horde.rss_mb %.0f\n", Memory::PeakResident());
    driver.Quit();
    CompareSteps(driver, 2000);
}

} // namespace kelp

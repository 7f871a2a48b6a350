#include <box2d/box2d.h>

#include <cstdio>

#include "bench/Bench.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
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
constexpr int MeasuredSteps = 400;

/// The stage's bodies in a Box2D world with nothing else, steered by the same rule.
class BareHorde {
public:
    BareHorde() {
        for (const Ref<Enemy>& enemy : STGMain::Instance().GetEnemies())
            chasers.push_back({Add(*enemy), enemy->GetMoveDir()});
        const EnemyData& row = *EnemyDataConfig::Instance().GetConfigByID(Swarmer);
        speed = static_cast<float>(row.GetData(SingleType::MoveSpeed).basic) * Time::FixedStep;
        turn = row.rotateSpeed / 10 * Time::FixedStep;
    }

    void Step() {
        constexpr int VelocityIterations = 8, PositionIterations = 3;
        const b2Vec2 target = mecha->GetPosition();
        mecha->SetLinearVelocity({0, 0});
        for (Chaser& chaser : chasers) {
            const Vec2 way{target.x - chaser.body->GetPosition().x, target.y - chaser.body->GetPosition().y};
            chaser.body->SetLinearVelocity({chaser.heading.x * speed, chaser.heading.y * speed});
            chaser.heading = Normalized(Lerp(chaser.heading, Normalized(way), turn));
            if (std::abs(way.x) > Constant::endRange.x || std::abs(way.y) > Constant::endRange.y)
                chaser.body->SetTransform(target + b2Vec2(0, Constant::VerRange.y - 3), 0);
        }
        world.Step(Time::FixedStep, VelocityIterations, PositionIterations);
    }

private:
    struct Chaser {
        b2Body* body;
        Vec2 heading;
    };

    b2Body* Add(const Entity& entity) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.fixedRotation = true;
        definition.position = {entity.GetTransform().Position().x, entity.GetTransform().Position().y};
        b2CircleShape circle;
        circle.m_radius = entity.Object().Get<CircleCollider>().Radius();
        b2Body* body = world.CreateBody(&definition);
        body->CreateFixture(&circle, entity.Object().Get<Body>().Mass() / (Pi * circle.m_radius * circle.m_radius))
            ->SetFriction(0);
        return body;
    }

    b2World world{b2Vec2(0, 0)};
    b2Body* mecha = Add(*STGMain::Instance().GetPlayer());
    std::vector<Chaser> chasers;
    float speed; // units a second
    float turn;  // the share of its turn that a chaser makes in a step
};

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
/// and the save. The two worlds take turns, so that other work on the machine slows both alike.
void CompareSteps(Driver& driver, int enemies) {
    StartInFight(driver, Level);
    SetStage(enemies);
    BareHorde bareHorde;
    Stopwatch step(TimeBase::ThisThread), bare(TimeBase::ThisThread);
    for (const int steps : {GatheringSteps, MeasuredSteps}) {
        step.ForgetLaps();
        bare.ForgetLaps();
        for (int i = 0; i < steps; ++i) {
            step.Start();
            Engine::Current().Frame(Time::FixedStep);
            step.Stop();
            bare.Start();
            bareHorde.Step();
            bare.Stop();
        }
    }
    if (!GameManager::Instance().IsPlaying()) throw std::runtime_error("the stage stood still while it was measured");
    const auto print = [enemies](const char* name, double figure) {
        std::printf("horde.%s_%d %.2f\n", name, enemies, figure);
    };
    print("bare_ms", bare.Median());
    print("step_ms", step.Median());
    print("ratio", step.Median() / bare.Median());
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

/*
 * Checks that equipment skills take effect from a certain quality on. A table row names a piece,
 * the quality step and a probe, a function that provokes the skill and returns one number; the
 * test compares that number one quality below the step and at it. The helpers before the table are
 * the building blocks of the probes: some change the fight, such as Kill and Learn, others measure
 * it, such as Rate and Healed. They work on the mecha of the running fight, so StartWith has to
 * come first.
 */
#include <gtest/gtest.h>
#include "pilots/QuickFight.h"

#include "drive/Driver.h"
#include "engine/canvas/Text.h"
#include "fight/equipment/EquipSystem.h"
#include "fight/results/AwardItem.h"
#include "fight/results/GameWinDialog.h"
#include "shooter/abilities/AbilityData.h"
#include "shooter/enemies/Enemy.h"
#include "shooter/guns/AutoFire.h"
#include "shooter/guns/Bullet.h"
#include "shooter/hazards/Burning.h"
#include "shooter/mecha/Player.h"
#include "shooter/pickups/Pickable.h"
#include "shooter/stage/STGMain.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {
namespace {

using enum SingleType;

constexpr int FirstLevelAfterTutorial = 4;
constexpr int HighLevel = 1000; // of the pieces: attack and life are then large enough to read percentages from
constexpr int Swarmer = 101;
constexpr int EnemyShot = 1000;
constexpr float StepSeconds = 0.02f;

Player& Mecha() {
    return *STGMain::Instance().GetPlayer();
}

// Loads both pieces before the fight starts, so that the mecha enters it with them. Piece 1 comes
// along at Quality1, below the first step listed for it, and so brings none of its tested skills
// into the rows of other pieces.
void StartWith(Driver& driver, int id, int quality) {
    for (const EquipPtr& piece : {Equip::Create(1, EquipQuality::Quality1), Equip::Create(id, EquipQuality{quality})}) {
        piece->level = HighLevel;
        GetSystem<EquipSystem>().AddLoadedEquip(piece);
    }
    StartInFight(driver, FirstLevelAfterTutorial);
}

// 115 over a base of 100 gives 15, and 60 gives -40.
double PercentOver(double value, double base) {
    return (value / base - 1) * 100;
}

/// By how many percent skills have raised one of the mecha's values.
double Rate(SingleType type) {
    // The flat part of the equipment belongs to the base, and its percentage is subtracted at the
    // end, because the percentages of equipment and skills add up rather than multiply. With basic
    // 100, add 900, rate 20 and a full value of 1350, the result is 35 - 20 = 15.
    const Intensify equipment = Mecha().GetEquipIntensify(type);
    return PercentOver(Mecha().FindProperty(type)->currentFull, Mecha().GetData(type).basic + equipment.add) -
           equipment.rate;
}

/// How far one of them stands above its table row.
double Points(SingleType type) {
    return Mecha().FindProperty(type)->Value() - Mecha().GetData(type).basic;
}

// Each enemy is new and takes one huge blow that carries the mecha's id, so that the kill can be
// credited to it.
void Kill(int count) {
    for (int i = 0; i < count; ++i)
        STGMain::Instance().CreateEnemy(Swarmer).OnAttack({.id = Mecha().id, .basicHurt = 1'000'000});
}

// The ability is empty, so it raises no value and matters only as one more taken.
void Learn(int count) {
    AbilityData emptyAbility;
    for (int i = 0; i < count; ++i) Mecha().OnUpgrade(emptyAbility);
}

void PickLifePacks(int count) {
    LifeItem pack;
    pack.count = 10;
    for (int i = 0; i < count; ++i) Mecha().AddLife(pack, false);
}

/// Steps the mecha alone, so that no enemy comes.
void StepMecha(float seconds) {
    for (float time = 0; time < seconds; time += StepSeconds) Mecha().OnUpdate(StepSeconds);
}

/// In percent of full life.
double Healed(const Action& action) {
    Property& life = Mecha().liveConfig;
    // Starts from 1 so that healing is not cut off at full life; that 1 is taken off again below.
    // With 1000 full life, ending at 41 means 4.
    life.current.SetValue(1);
    action();
    return 100.0 * (life.Value() - 1) / life.currentFull;
}

int LifeLostTo(const AttConfig& hit) {
    // Refilled before each hit, so that a series of hits neither adds up nor kills the mecha.
    Mecha().liveConfig.SetFull();
    Mecha().OnAttack(hit);
    return Mecha().liveConfig.currentFull - Mecha().liveConfig.Value();
}

double HitsIgnored(int hits, int bulletId = AttConfig::Nobody) {
    int ignored = 0;
    for (int i = 0; i < hits; ++i) ignored += LifeLostTo({.bulletId = bulletId, .basicHurt = 100}) == 0;
    return ignored;
}

Bullet& Shoot() {
    // Filled before each shot, so that a probe of 1000 shots does not run the magazine dry.
    Mecha().bulletCapacityConfig.SetFull();
    Mecha().fireCompnt->Shooting({1, 0});
    return *STGMain::Instance().GetBullets().back();
}

/// By how many percent the next shots beat the gun's damage, on average.
double ShotBonus(int shots = 1) {
    double sum = 0;
    // The base is the gun's present damage, boosts included, so only what single shots add shows
    // up. Skills that do not favour each shot alike need several: double damage on one of two
    // gives 50.
    for (int i = 0; i < shots; ++i) sum += Shoot().attConfig.basicHurt;
    return PercentOver(sum / shots, Mecha().bulletHurtConfig.Value());
}

double Splinters() {
    Bullet& bullet = Shoot();
    // Both counts are signed, so a list that shrank would give a negative number and not a huge
    // one.
    const auto before = std::ssize(STGMain::Instance().GetBullets());
    bullet.OnAttack({});
    return static_cast<double>(std::ssize(STGMain::Instance().GetBullets()) - before);
}

/// The burn that one of the mecha's shots starts.
const Burning& Burn() {
    Enemy& enemy = STGMain::Instance().CreateEnemy(Swarmer);
    // Enough life to outlast the shots below, as it may take many of them to start a burn. The
    // burn returned hangs on this enemy, so the probes read it at once.
    enemy.liveConfig = Property(1'000'000, 0);
    for (int shots = 0; shots < 100; ++shots) {
        enemy.OnAttack(Shoot().attConfig);
        if (const Burning* burn = enemy.Object().FindInChildren<Burning>()) return *burn;
    }
    throw std::runtime_error("the gun sets nothing alight");
}

/// By how many percent an enemy's speed changes at this distance from the mecha.
double SpeedChangeAt(Driver& driver, float distance) {
    Enemy& enemy = STGMain::Instance().CreateEnemy(Swarmer);
    // At a speed of 100, a change in points is also the change in percent.
    enemy.moveSpeedConfig = Property(100, 0);
    enemy.GetTransform().SetPosition(Mecha().GetTransform().Position() + Vec3(distance, 0, 0));
    driver.Step(4);
    const int inside = enemy.moveSpeedConfig.Value();
    enemy.GetTransform().SetPosition(Mecha().GetTransform().Position() + Vec3(0, 9, 0));
    driver.Step(4);
    EXPECT_EQ(enemy.moveSpeedConfig.Value(), 100) << "after it has left";
    return inside - 100;
}

double ExperienceFromACrystal() {
    ExpItem crystal;
    Mecha().AddExp(crystal);
    // This is the total, which equals the gain only because nothing was collected earlier in the
    // fight.
    return Mecha().expConfig.current.Value();
}

/// What the win screen shows for an award of 100 coins.
double CoinsShown() {
    STGMain::Instance().AddAwards({{GoodIDs::Money, 100}}, true);
    GetDialog<GameWinDialog>().Show();
    const std::string shown =
        GetDialog<GameWinDialog>().Object().FindInChildren<AwardItem>()->Object().FindInChildren<Text>()->GetText();
    // Skips whatever stands before the number. A text without a digit would make substr throw.
    return std::stoi(shown.substr(shown.find_first_of("0123456789")));
}

// Where a skill grows in two steps, the later row's lower value is the earlier row's upper one:
// piece 1 goes from 0 to 15 at quality 3 and from 15 to 40 at quality 6. The default tolerance
// absorbs rounding to whole points but still tells neighbouring whole numbers apart.
struct SkillCase {
    int id, step;
    double below, reached; // what the probe finds one quality below the step, and at it
    double (*probe)(Driver&);
    double tolerance = 0.6;
};

// Variadic, so that commas get through. In "Kill(3), Rate(BulletHurt)" the comma operator runs the
// kills first and yields the rate. The lambda captures nothing, which lets it convert to the plain
// function pointer in SkillCase.
#define PROBE(...) []([[maybe_unused]] Driver& driver) -> double { return __VA_ARGS__; }

// clang-format off
const SkillCase SkillCases[] = {
    {1, 3, 0, 15, PROBE(Kill(3), Rate(BulletHurt))},
    {1, 4, 0, 1, PROBE(Splinters())},
    {1, 6, 15, 40, PROBE(Kill(3), Rate(BulletHurt))},
    {2, 3, 0, 20, PROBE(ShotBonus())},
    {2, 4, 0, 2, PROBE(Shoot().maxMoveDist - Mecha().shootDistConfig.Value())},
    {2, 6, 20, 50, PROBE(ShotBonus())},
    {3, 3, 1, 0.7, PROBE(Burn().hurtTimeSpace), 0.01},
    {3, 4, 5, 8, PROBE(Burn().maxLifeSecond)},
    {3, 6, 0.7, 0.4, PROBE(Burn().hurtTimeSpace), 0.01},
    {4, 3, 0, 25, PROBE(Rate(BulletReloadSpeed)), 2},
    {4, 4, 0, 50, PROBE(ShotBonus(2))},
    {4, 6, 25, 75, PROBE(Rate(BulletReloadSpeed)), 2},
    {5, 3, 0, 10, PROBE(Points(BulletCapacity))},
    {5, 4, 10, 14, PROBE(Kill(8), Points(BulletCapacity))},
    {5, 6, 10, 30, PROBE(Points(BulletCapacity))},
    {14, 4, 0, -20, PROBE(SpeedChangeAt(driver, 2.8f))},
    {14, 5, -20, -45, PROBE(SpeedChangeAt(driver, 1.6f))},
    {15, 4, 0, 15, PROBE(ShotBonus(1000)), 5},
    {15, 5, 15, 32, PROBE(ShotBonus(1000)), 5},
    {16, 4, 0, 10, PROBE(HitsIgnored(2) + HitsIgnored(12, EnemyShot))},
    {16, 5, 0, 200, PROBE(Rate(ReductionHurt))},
    {17, 4, 0, 10, PROBE(Rate(MoveSpeed))},
    {17, 5, 0, 2, PROBE(Healed([&] { StepMecha(6), driver.Press({270, 300}), StepMecha(11); }))},
    {18, 4, 10, 30, PROBE(Healed([] { PickLifePacks(1); }))},
    {18, 5, 0, 20, PROBE(PickLifePacks(6), Rate(MoveSpeed))},
    {19, 4, 0, 15, PROBE(Kill(240), Rate(ShootSpeed))},
    {19, 5, 6, 11, PROBE(Kill(100), Rate(ShootSpeed))},
    {20, 4, 0, 20, PROBE(Kill(240), Rate(BulletHurt))},
    {20, 5, 8, 14, PROBE(Kill(100), Rate(BulletHurt))},
    {21, 4, 0, 1, PROBE(Kill(40), HitsIgnored(3))},
    {21, 5, 1, 3, PROBE(Kill(40), HitsIgnored(3))},
    {22, 4, 0, 25, PROBE(Kill(45), Rate(MoveSpeed))},
    {22, 5, 0, -40, [](Driver&) {
        // Measured before the kills, since they bring the protection: a loss of 600 after a usual
        // 1000 is -40.
        const int usual = LifeLostTo({.basicHurt = 1000});
        Kill(20);
        return PercentOver(LifeLostTo({.basicHurt = 1000}), usual);
    }},
    {23, 4, 0, 4, PROBE(Healed([] { Kill(89); }))},
    {23, 5, 6, 14, PROBE(Healed([] { Kill(100); }))},
    {39, 4, 0, 16, PROBE(Learn(15), Rate(ShootSpeed))},
    {39, 5, 16, 40, PROBE(Learn(15), Rate(ShootSpeed))},
    {40, 4, 0, 20, PROBE(Learn(15), Rate(BulletHurt))},
    {40, 5, 20, 50, PROBE(Learn(15), Rate(BulletHurt))},
    {41, 4, 1, 2, PROBE(ExperienceFromACrystal())},
    {41, 5, 100, 120, PROBE(CoinsShown())},
    {42, 4, 0, 3, PROBE(Learn(8), Healed([] { StepMecha(16); }))},
    {42, 5, 6, 12, PROBE(Learn(8), Healed([] { StepMecha(31); }))},
    {43, 4, 1, 2, PROBE(ExperienceFromACrystal())},
    {43, 5, 100, 140, PROBE(CoinsShown())},
};
// clang-format on

TEST(ESkillUtilsTest, EachSkillWorksFromItsQualityOn) {
    for (const SkillCase& skill : SkillCases) {
        for (const int quality : {skill.step - 1, skill.step}) {
            SCOPED_TRACE(Format("step {1} of equipment {0}, at quality {2}", skill.id, skill.step, quality));
            // A new game for each quality, or the kills and boosts of one probe would carry over
            // into the next.
            Driver driver;
            StartWith(driver, skill.id, quality);
            EXPECT_NEAR(skill.probe(driver), quality == skill.step ? skill.reached : skill.below, skill.tolerance);
        }
    }
}

TEST(ESkillUtilsTest, AKillProlongsTheBoostsWhichThenEndOneByOne) {
    Driver driver;
    StartWith(driver, 1, 6);
    Mecha().warnShootDistConfig.current.SetValue(1); // so that the gun adds no kills of its own
    Kill(1);
    driver.Play(1.5);
    Kill(1);
    // The checks fall 1.8, 2.3 and 3.3 s after the second kill. 40 is both boosts together, 15 and
    // 25, and the 15 ends first. The first check is already 3.3 s after the first kill, when both
    // would be over had the second not prolonged them.
    for (const auto& [seconds, rate] : {std::pair{1.8, 40}, {0.5, 25}, {1.0, 0}}) {
        driver.Play(seconds);
        EXPECT_NEAR(Rate(BulletHurt), rate, 0.1);
    }
}

} // namespace
} // namespace kelp

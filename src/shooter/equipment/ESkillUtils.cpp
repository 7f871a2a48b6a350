/*
 * Applies the effects of equipment steps to the values, bullets and entities that callers pass in.
 * A typical call asks Step for the arguments, null while the step is inactive, and hands them to a
 * helper that raises a rate, counts towards a limit or heals. Progress that must outlast a call,
 * such as kill counts, timers and running boosts, lives in one SkillState, which Initialize clears
 * for a new fight. Functions that return an amount leave it to the caller to apply it.
 */
#include "shooter/equipment/ESkillUtils.h"

#include "core/helpers/Utils.h"
#include "engine/base/RunState.h"
#include "fight/equipment/EquipSystem.h"
#include "shooter/guns/Bullet.h"
#include "shooter/hazards/Burning.h"
#include "shooter/mecha/Player.h"
#include "shooter/stage/GameManager.h"
#include "shooter/stage/STGMain.h"

namespace kelp {
namespace {

using Params = std::vector<float>;

constexpr int BlockedBulletId = 1000; // an enemy's own gun

/// What the skills remember during one fight.
struct SkillState {
    Ref<Trigger> e1S3Trigger, e1S6Trigger, e22S4Trigger; // the running boosts
    int e5s4ShootCount = 0;
    int e16S4HitCount = 0;
    int e18S5AddTimes = 0;
    int e19S4KillCount = 0, e19S5KillCount = 0;
    int e20S4KillCount = 0, e20S5KillCount = 0;
    int e21S4KillCount = 0;
    int e22S4KillCount = 0;
    int e23S4KillCount = 0, e23S5KillCount = 0;
    int e39S4AddTimes = 0, e39S5AddTimes = 0;
    int e40S4AddTimes = 0, e40S5AddTimes = 0;
    int e42S4UpTimes = 0, e42S5UpTimes = 0;
    float e17S5Follow = 0, e42S4Follow = 0, e42S5Follow = 0; // seconds towards the next healing
};

SkillState& State() {
    return PerRun<SkillState>();
}

// The helpers below take a step's arguments, and do nothing for the null of an inactive step.
const Params* Step(int id, int step) {
    return ESkillUtils::GetActiveParams(id, step);
}

int Whole(const Params* p, std::size_t index) {
    // When a step reads a further argument, its count in ESkillSteps.cpp must grow with it, since
    // at() throws beyond the end.
    return p ? static_cast<int>(p->at(index)) : 0;
}

/// An argument's share of an amount, cut towards zero.
int ShareOf(const Params* p, std::size_t index, int amount) {
    return p ? static_cast<int>(p->at(index) * static_cast<float>(amount)) : 0;
}

int Percent(const Params* p, std::size_t index) {
    return ShareOf(p, index, 100);
}

/// Raises a value by an argument's percentage; a `sign` of -1 takes that back.
void AddRate(Property& value, const Params* p, std::size_t index, int sign = 1) {
    // Taking back works out the percentage anew, so it cancels the raise only while the step's
    // arguments and activity are unchanged.
    if (p) value.UpgradeTempIntensify(sign * Percent(p, index), false);
}

/// Adds to a counter or timer. True, and back to 0, when it reaches the first argument.
template <class T>
bool Reaches(T& progress, T amount, const Params* p) {
    if (!p) return false;
    progress += amount;
    // The surplus is lost: with 2 seconds to reach, 1.75 plus 0.5 gives 2.25 and starts again from
    // 0.
    if (static_cast<float>(progress) < p->at(0)) return false;
    progress = 0;
    return true;
}

/// Counts a kill. True at each multiple of the first argument.
bool IsNthKill(int& kills, const Params* p) {
    // The total is kept rather than reset, as GrowByKills compares it with its last kill. The null
    // test comes first, so an inactive step counts no kills, and the lower bound of 1 avoids a
    // division by 0.
    return p && ++kills % std::max(Whole(p, 0), 1) == 0;
}

/// The timer tests false once the boost is over. `value` is one of the mecha's.
Ref<Trigger> StartBoost(Property& value, int percent, float seconds) {
    value.UpgradeTempIntensify(percent, false);
    // The percentage is captured by value, so exactly what was added is taken off. The mecha is
    // tested because value is a reference into it.
    const auto takeBack = [&value, percent, mecha = STGMain::Instance().GetPlayer()](const std::any&) {
        if (mecha) value.UpgradeTempIntensify(-percent, false);
    };
    return GameManager::Instance().AddTrigger(takeBack, seconds);
}

/// [seconds, rate]
void BoostOrProlong(Property& value, Ref<Trigger>& boost, const Params* p) {
    if (!p) return;
    // A running boost only has its timer reset; starting another would stack the percentage.
    if (boost)
        boost->Reset();
    else
        boost = StartBoost(value, Percent(p, 1), p->at(0));
}

/// [kills, rate, last kill that counts]
void GrowByKills(Property& value, int& kills, const Params* p) {
    // With [10, 0.5, 30], kills 10, 20 and 30 add 50 percent each; kill 40 is past the limit.
    if (IsNthKill(kills, p) && kills <= Whole(p, 2)) AddRate(value, p, 1);
}

/// [kills, life]
void HealByKills(Property& life, int& kills, const Params* p) {
    if (IsNthKill(kills, p)) life.Add(Percent(p, 1), false);
}

/// [rate, most times]
void GrowOnceMore(Property& value, int& times, const Params* p) {
    // Whole gives 0 for an inactive step, so this also returns before the counter moves.
    if (times >= Whole(p, 1)) return;
    ++times;
    AddRate(value, p, 0);
}

/// [seconds, life for each ability, most abilities]
void CountAbility(int& abilities, const Params* p) {
    if (p && p->at(2) > static_cast<float>(abilities)) ++abilities;
}

void HealByAbilities(Property& life, int abilities, float& timer, float dt, const Params* p) {
    // The timer stands still until the first ability is counted. With 0.25 life for each, 2
    // abilities heal 0.25 * 2 * 100 = 50.
    if (abilities >= 1 && Reaches(timer, dt, p))
        life.Add(static_cast<int>(p->at(1) * static_cast<float>(abilities) * 100), false);
}

} // namespace

void ESkillUtils::Initialize() {
    State() = {};
}

// Weapons

void ESkillUtils::StartingE1S3S6(Property& bulletHurt) {
    // Each step has its own trigger, so at quality 6 both boosts can run side by side.
    BoostOrProlong(bulletHurt, State().e1S3Trigger, Step(1, 3));
    BoostOrProlong(bulletHurt, State().e1S6Trigger, Step(1, 6));
}

void ESkillUtils::StartingE1S4(Bullet& bullet) {
    for (int left = Whole(Step(1, 4), 0); left > 0; --left) {
        Bullet* splinter = STGMain::Instance().CreateBullet(bullet.GetId());
        if (!splinter) return;
        splinter->GetTransform().SetPosition(bullet.GetTransform().Position());
        splinter->CopyState(bullet);
        splinter->Object().SetActive(true);
    }
}

void ESkillUtils::StartingE2S3S6(AttConfig& attack, bool add) {
    for (const int step : {3, 6}) attack.basicHurt += (add ? 1 : -1) * ShareOf(Step(2, step), 0, attack.basicHurt);
}

void ESkillUtils::StartingE2S4(Bullet& bullet) {
    bullet.maxMoveDist += Whole(Step(2, 4), 0);
}

void ESkillUtils::StartingE3S3S6(Burning& burn) {
    // Step 6 replaces step 3's interval, as it is assigned second; the two do not add up.
    for (const int step : {3, 6})
        if (const Params* p = Step(3, step)) burn.hurtTimeSpace = p->at(0);
}

void ESkillUtils::StartingE3S4(Burning& burn) {
    burn.maxLifeSecond += Whole(Step(3, 4), 0);
}

void ESkillUtils::StartingE4S3S6(Property& reloadSpeed) {
    for (const int step : {3, 6}) AddRate(reloadSpeed, Step(4, step), 0, -1);
}

int ESkillUtils::StartingE4S4(int hurt) {
    return ShareOf(Step(4, 4), 0, hurt);
}

void ESkillUtils::StartingE5S3S6(Property& capacity) {
    for (const int step : {3, 6})
        if (const Params* p = Step(5, step)) capacity.UpgradeTempIntensify(Whole(p, 0), true);
}

void ESkillUtils::StartingE5S4(Property& capacity) {
    const Params* p = Step(5, 4);
    // With [5, 2], every fifth call adds 2 to the current capacity. Reaches is false for null, so
    // p can be read after it.
    if (Reaches(State().e5s4ShootCount, 1, p)) capacity.current.SetValue(capacity.Value() + Whole(p, 1));
}

// Armour

void ESkillUtils::StartingE14S4(Property& moveSpeed, bool enter) {
    AddRate(moveSpeed, Step(14, 4), 1, enter ? 1 : -1);
}

void ESkillUtils::StartingE14S5(Property& moveSpeed, bool enter) {
    AddRate(moveSpeed, Step(14, 5), 1, enter ? 1 : -1);
}

bool ESkillUtils::StartingE16S4(const AttConfig& attack) {
    // An inactive step allows 0 hits, so the comparison rejects it as well. With 3 allowed, the
    // fourth matching hit of a fight is no longer ignored.
    if (attack.bulletId != BlockedBulletId || State().e16S4HitCount >= Whole(Step(16, 4), 0)) return false;
    ++State().e16S4HitCount;
    return true;
}

void ESkillUtils::StartingE16S5(Property& reduction) {
    AddRate(reduction, Step(16, 5), 0);
}

void ESkillUtils::StartingE21S4(Player& player) {
    // The shield is asked first, so kills made while it is up do not count towards the next one.
    if (!player.IsShieldEnable() && Reaches(State().e21S4KillCount, 1, Step(21, 4))) player.SetShieldEnable(true);
}

void ESkillUtils::StartingE21S4S5(Player& player) {
    // Step 5 has to be asked first, since the quality that enables it enables step 4 too. The
    // shield then blinks instead of going at once, and a further hit does not restart the
    // blinking.
    if (const Params* p = Step(21, 5)) {
        if (!player.IsShieldBlinking()) player.BlinkingShield(p->at(0));
    } else if (Step(21, 4)) {
        player.SetShieldEnable(false);
    }
}

// Thrusters

void ESkillUtils::StartingE17S4(Property& moveSpeed) {
    AddRate(moveSpeed, Step(17, 4), 0);
}

void ESkillUtils::StartingE17S5(Property& life, float dt) {
    const Params* p = Step(17, 5);
    if (Reaches(State().e17S5Follow, dt, p)) life.Add(Percent(p, 1), false);
}

int ESkillUtils::StartingE18S4S5(Property& moveSpeed) {
    EquipQuality quality;
    // The speed grows here as a side effect; the returned percentage comes from step 4 alone.
    if (GetSystem<EquipSystem>().TryGetEquipQuality(18, quality)) StartingE18S5(moveSpeed, static_cast<int>(quality));
    return Percent(Step(18, 4), 0);
}

void ESkillUtils::StartingE18S5(Property& moveSpeed, int quality) {
    if (quality >= 5) GrowOnceMore(moveSpeed, State().e18S5AddTimes, Step(18, 5));
}

void ESkillUtils::StartingE22S4S5(Property& moveSpeed) {
    const Params* p = Step(22, 4);
    // Kills during a boost are not counted and do not prolong it. [8, 5, 0.25] gives 25 percent
    // for 5 seconds at the eighth kill.
    if (!State().e22S4Trigger && Reaches(State().e22S4KillCount, 1, p))
        State().e22S4Trigger = StartBoost(moveSpeed, Percent(p, 2), p->at(1));
}

int ESkillUtils::StartingE22S5(int hurt) {
    // Step 5 works only while the boost of step 4 runs.
    return State().e22S4Trigger ? ShareOf(Step(22, 5), 0, hurt) : 0;
}

// Batteries

void ESkillUtils::StartingE19S4S5(Property& shootSpeed) {
    GrowByKills(shootSpeed, State().e19S4KillCount, Step(19, 4));
    GrowByKills(shootSpeed, State().e19S5KillCount, Step(19, 5));
}

void ESkillUtils::StartingE20S4S5(Property& bulletHurt) {
    GrowByKills(bulletHurt, State().e20S4KillCount, Step(20, 4));
    GrowByKills(bulletHurt, State().e20S5KillCount, Step(20, 5));
}

void ESkillUtils::StartingE23S4S5(Property& life) {
    HealByKills(life, State().e23S4KillCount, Step(23, 4));
    HealByKills(life, State().e23S5KillCount, Step(23, 5));
}

// Skeletons

void ESkillUtils::StartingE39S4S5(Property& shootSpeed) {
    GrowOnceMore(shootSpeed, State().e39S4AddTimes, Step(39, 4));
    GrowOnceMore(shootSpeed, State().e39S5AddTimes, Step(39, 5));
}

void ESkillUtils::StartingE40S4S5(Property& bulletHurt) {
    GrowOnceMore(bulletHurt, State().e40S4AddTimes, Step(40, 4));
    GrowOnceMore(bulletHurt, State().e40S5AddTimes, Step(40, 5));
}

// Only counts; the overload below turns the counts into healing as time passes.
void ESkillUtils::StartingE42S4S5() {
    CountAbility(State().e42S4UpTimes, Step(42, 4));
    CountAbility(State().e42S5UpTimes, Step(42, 5));
}

void ESkillUtils::StartingE42S4S5(Property& life, float dt) {
    HealByAbilities(life, State().e42S4UpTimes, State().e42S4Follow, dt, Step(42, 4));
    HealByAbilities(life, State().e42S5UpTimes, State().e42S5Follow, dt, Step(42, 5));
}

// Drivers

int ESkillUtils::StartingE15S4S5(int hurt) {
    // Step 5 is rolled only when step 4 misses, so one call never gives both bonuses. An inactive
    // step adds nothing whichever way its roll goes, as ShareOf gives 0 for null.
    for (const int step : {4, 5})
        if (const Params* p = Step(15, step); Utils::HasHitted(Percent(p, 0), 100)) return ShareOf(p, 1, hurt);
    return 0;
}

void ESkillUtils::StartingE41S4(ExpProperty& exp) {
    // An inactive step passes 0 percent, since Percent accepts null.
    exp.UpgradeTempIntensify(Percent(Step(41, 4), 0));
}

int ESkillUtils::StartingE41S5(int count) {
    return ShareOf(Step(41, 5), 0, count);
}

void ESkillUtils::StartingE43S4(ExpProperty& exp) {
    exp.UpgradeTempIntensify(Percent(Step(43, 4), 0));
}

int ESkillUtils::StartingE43S5(int count) {
    return ShareOf(Step(43, 5), 0, count);
}

} // namespace kelp

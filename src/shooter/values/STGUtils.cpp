/*
 * Turns fight values into the final numbers for damage, burns and experience, and applies two side
 * effects of a hit: the burn blast and the knock-back. The formulas read the current value of each
 * Property and change nothing; the side effects take what they need from the player and the enemy
 * table.
 */
#include "shooter/values/STGUtils.h"

#include "core/helpers/Utils.h"
#include "engine/physics/Body.h"
#include "shooter/effects/GameEffect.h"
#include "shooter/mecha/Player.h"
#include "shooter/stage/Constant.h"
#include "shooter/stage/STGMain.h"
#include "shooter/values/ConstData.h"
#include "shooter/values/EntityData.h"

namespace kelp {
namespace {

constexpr int Percent = 100;
constexpr int BurnBlastFactorRow = 1; // of ConstDataConfig

int ChangedByPercent(int amount, int percent) {
    return RoundToInt((static_cast<float>(percent) / Percent + 1) * static_cast<float>(amount));
}

} // namespace

int STGUtils::GetHurtAfterReductionApply(const Property& reductionHurtConfig, int totalhurt) {
    const int reduction = reductionHurtConfig.Value();
    // A reduction of 30 turns 50 damage into 35. Above 100 the factor is negative, so the result
    // is held at 0 rather than healing the target.
    return reduction > 0 ? std::max(ChangedByPercent(totalhurt, -reduction), 0) : totalhurt;
}

int STGUtils::GetBurnHurtAfterRateApply(const Property& burnRateConfig, const Property& burnHurtConfig) {
    return Utils::HasHitted(burnRateConfig.Value(), Percent) ? burnHurtConfig.Value() : 0;
}

int STGUtils::GetExpAfterExpAdditionApply(const Property& expAdditionConfig, int totalexp) {
    return expAdditionConfig.Value() > 0 ? ChangedByPercent(totalexp, expAdditionConfig.Value()) : totalexp;
}

void STGUtils::AddBurnHurtSuperWeapon(bool diewithburn, Vec3 point) {
    // The player is dereferenced before either condition is tested, so one must exist even when no
    // blast follows.
    const Player& mecha = *STGMain::Instance().GetPlayer();
    if (!diewithburn || !mecha.IsBurnSuperWeapon()) return;
    const float factor = ConstDataConfig::Instance().GetNumber(BurnBlastFactorRow, 1);
    // Rounded up, so a small positive product still deals at least 1 damage.
    GameEffect::Instance().PlayBurnHurtSuperFx(point,
                                               CeilToInt(factor * static_cast<float>(mecha.burnHurtConfig.Value())));
}

void STGUtils::ApplyBeatBackToTarget(const Entity& ett, Body& tar, int power) {
    const EnemyData* row = EnemyDataConfig::Instance().GetConfigByID(ett.excelId);
    if (!row || !row->repulse) return;
    // The old velocity is cleared first, so the push does not have to overcome the speed of the
    // approach.
    tar.SetVelocity(Vec3(0));
    tar.AddForce(-ett.GetMoveDir() * static_cast<float>(power * Constant::BeatBackScake));
}

} // namespace kelp

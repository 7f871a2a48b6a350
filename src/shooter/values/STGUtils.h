#pragma once

#include "engine/base/Math.h"

namespace kelp {

class Body;
class Entity;
class Property;

/// The formulas that both sides of a fight share.
struct STGUtils {
    /// The one way to ask for a level-up choice. While the screen is open, further ones wait their turn.
    static void ShowUpgradeDialogWithCheck();

    static int GetHurtAfterReductionApply(const Property& reductionHurtConfig, int totalhurt);
    /// Rolls the burn chance: the burn's damage, or 0.
    static int GetBurnHurtAfterRateApply(const Property& burnRateConfig, const Property& burnHurtConfig);
    static int GetExpAfterExpAdditionApply(const Property& expAdditionConfig, int totalexp);
    /// Blows up an enemy that died burning, if the mecha has the burn's super form.
    static void AddBurnHurtSuperWeapon(bool diewithburn, Vec3 point);
    /// Pushes an enemy against its own heading, if its row allows.
    static void ApplyBeatBackToTarget(const Entity& ett, Body& tar, int power);
};

} // namespace kelp

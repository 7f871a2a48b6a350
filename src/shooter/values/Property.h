#pragma once

#include "shooter/stage/Variate.h"
#include "shooter/values/SingleType.h"

namespace kelp {

/// A fight value: a table's base under the layers of talents, equipment, abilities and passing effects. Its *full*
/// value follows from those; its *current* value lies below that only for what is spent, such as life or ammunition.
///
/// Its owner holds it by value, and assigns a new one (which has no listeners) to start afresh; others point at it.
/// Where an operation takes `add`, true means points and false percent. With `up` false, percentages lower the value.
class Property {
public:
    Property() : Property(0, 0) {}
    Property(SingleData val, Intensify talent, Intensify equip);
    /// Without modifiers or a cap.
    Property(int bsc, int lmt);

    int Value() const { return current.Value(); }

    /// Works the full value out again, and refills to it; so do both upgrades.
    void FreshCurrentFull(bool up);
    void Upgrade(int val, bool add, bool up);
    void UpgradeTempIntensify(int val, bool add);
    /// Moves the cap, and leaves the full value alone. With `currentAsRate` the current value keeps its share of it.
    void UpgradeLimit(int val, bool add, bool up, bool currentAsRate);
    /// Forgets the abilities' layer, from the next refresh on.
    void Reset() { currentIntensify.Reset(); }

    /// Heals, up to the full value.
    void Add(int val, bool add);
    /// By a share of the full value.
    void Recover(float rate);
    void Recover() { SetFull(); }
    void SetFull() { current.SetValue(currentFull); }
    /// True when nothing is left.
    bool Cost(int val);
    bool CostWithCheck(int val) { return Cost(val); }

    bool IsFull() const { return Value() >= currentFull; }
    bool IsLimitFull() const { return currentFull >= limit.Value(); }
    float GetPercentage() const { return ShareOf(currentFull); }
    float GetPercentageOfLimit() const { return ShareOf(limit.Value()); }

    Variate<int> current;
    int currentFull;
    Variate<int> limit;

private:
    /// From 0 to 1; 0 of nothing.
    float ShareOf(int whole) const;

    SingleData basicConfig;
    Intensify talentIntensify;
    Intensify equipIntensify;
    Intensify currentIntensify; // from abilities
    Intensify tempIntensify;
    Intensify limitIntensify;
};

} // namespace kelp

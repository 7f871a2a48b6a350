/*
 * Sums the modifier layers into one full value and caps it. The two value upgrades change a layer
 * and work the full value out from the base again, so rounding never piles up, and the refresh
 * refills the current value too. Spending and healing touch only the current value, while a new
 * cap reaches the full value at the next refresh.
 */
#include "shooter/values/Property.h"

namespace kelp {
namespace {

constexpr int Percent = 100;

/// `base` changed by `rate` percent, and then by `points`.
int Modified(int base, int rate, bool up, int points) {
    // With `up` false the rate counts downwards: base 200 at rate 20 gives 240 going up and 160
    // going down.
    const float factor = static_cast<float>(rate) / (up ? Percent : -Percent) + 1;
    return RoundToInt(factor * static_cast<float>(base) + static_cast<float>(points));
}

void Raise(Intensify& layer, int val, bool add) {
    (add ? layer.add : layer.rate) += val;
}

} // namespace

Property::Property(SingleData val, Intensify talent, Intensify equip)
    : currentFull(val.basic), limit(val.limit), basicConfig(val), talentIntensify(talent), equipIntensify(equip) {
    FreshCurrentFull(true);
}

Property::Property(int bsc, int lmt)
    : current(bsc), currentFull(bsc), limit(SingleData::NoLimit), basicConfig(bsc, lmt) {}

void Property::FreshCurrentFull(bool up) {
    const int rates = talentIntensify.rate + currentIntensify.rate + equipIntensify.rate + tempIntensify.rate;
    // The abilities' points go in after the percentages instead: 110 points here at 20 percent,
    // with 5 from abilities, give 137.
    const int adds = talentIntensify.add + basicConfig.basic + equipIntensify.add + tempIntensify.add;
    currentFull = std::min(Modified(adds, rates, up, currentIntensify.add), limit.Value());
    SetFull();
}

void Property::Upgrade(int val, bool add, bool up) {
    Raise(currentIntensify, val, add);
    FreshCurrentFull(up);
}

void Property::UpgradeTempIntensify(int val, bool add) {
    Raise(tempIntensify, val, add);
    FreshCurrentFull(true);
}

void Property::UpgradeLimit(int val, bool add, bool up, bool currentAsRate) {
    const int oldLimit = limit.Value();
    Raise(limitIntensify, val, add);
    limit.SetValue(Modified(basicConfig.limit, limitIntensify.rate, up, limitIntensify.add));
    // A current value of 50 under a cap of 100 becomes 75 under 150. The product of two values
    // near NoLimit would overflow an int, hence the 64 bits.
    if (currentAsRate && oldLimit != 0)
        current.SetValue(static_cast<int>(std::int64_t{Value()} * limit.Value() / oldLimit));
}

void Property::Add(int val, bool add) {
    // Percent is of the full value, not of what is left, and the fraction is dropped: 10 percent
    // of 255 adds 25.
    current.SetValue(std::min(Value() + (add ? val : currentFull * val / Percent), currentFull));
}

void Property::Recover(float rate) {
    Add(RoundToInt(static_cast<float>(currentFull) * rate), true);
}

bool Property::Cost(int val) {
    current.SetValue(std::max(Value() - val, 0));
    return Value() < 1;
}

float Property::ShareOf(int whole) const {
    return whole == 0 ? 0 : static_cast<float>(Value()) / static_cast<float>(whole);
}

} // namespace kelp

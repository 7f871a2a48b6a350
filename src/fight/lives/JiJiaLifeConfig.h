#pragma once

#include "core/config/ScriptableConfigGroup.h"

namespace kelp {

/// What lives cost and buy while one level is the highest unlocked.
struct JiJiaLifeData {
    KELP_FIELDS(intID, playGameCostLife, getLifeCost100Diamond, getLifeByAD)
    int ID() const { return intID; }

    int intID = 0; // that level
    int playGameCostLife = 0;
    int getLifeCost100Diamond = 0;
    int getLifeByAD = 0;
};

/// The prices of the mecha's lives.
class JiJiaLifeConfig : public ScriptableConfigGroup<JiJiaLifeData, JiJiaLifeConfig> {
public:
    KELP_FIELDS(watchADMaxCountPerDay)

    /// The row of the highest unlocked level, or else the one with the highest ID. Throws if the table is empty.
    const JiJiaLifeData& GetLifeData() const;

    int watchADMaxCountPerDay = 0;
};

} // namespace kelp

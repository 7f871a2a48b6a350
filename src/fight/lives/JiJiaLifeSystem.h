#pragma once

#include "core/app/KelpSystem.h"
#include "core/save/PersistenceData.h"

namespace kelp {

/// The mecha's lives, which pay for fights.
class JiJiaLifeSystem : public KelpSystem {
public:
    /// Where lives count as full. Only batteries picked up on the map stop at it.
    static constexpr int lifeMaxValue = 150;

    void Init() override { LifeCount.Open("JiJiaLifeSystem_LifeCount", lifeMaxValue); }

    bool LifeIsFull() const { return CheckAddLifeFull(0); }
    bool CheckAddLifeFull(int count) const { return LifeCount.Value() >= lifeMaxValue - count; }

    PersistenceData<int> LifeCount;
};

} // namespace kelp

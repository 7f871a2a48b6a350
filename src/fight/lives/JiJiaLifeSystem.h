#pragma once

#include "core/app/KelpSystem.h"
#include "core/save/PersistenceData.h"

namespace kelp {

struct JiJiaLifeData;

/// The mecha's lives, which pay for fights through the teleporter. To the player they are batteries.
class JiJiaLifeSystem : public KelpSystem {
public:
    /// Where lives count as full. Only batteries picked up on the map stop at it.
    static constexpr int lifeMaxValue = 150;

    void Init() override;
    /// Renews the day's ads on a day after the last one counted, which a clock set back does not reach. Only a start
    /// calls it.
    void CheckGetLifeByADDate();

    const JiJiaLifeData& GetLifeData() const;
    int GetPlayGameNeedLifeCount() const;
    bool CheckLifeEnterFight() const { return LifeCount.Value() >= GetPlayGameNeedLifeCount(); }
    void EnterFightReduceLife();

    bool CanGetLifeByAD() const { return GetLifeByADRemainCount() > 0; }
    int GetLifeByADRemainCount() const;
    void HandleGetLifeByAD();
    /// The caller takes the diamonds.
    void HandleGetLifeByDiamond();

    bool LifeIsFull() const { return CheckAddLifeFull(0); }
    bool CheckAddLifeFull(int count) const { return LifeCount.Value() >= lifeMaxValue - count; }

    PersistenceData<std::string> LastGetLifeByADDateStr;
    PersistenceData<int> LifeCount;
    PersistenceData<int> TodayGetLifeByADCount;
};

} // namespace kelp

#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "core/goods/RewardData.h"

namespace kelp {

/// What a fight of some length drops. Data writes [chance, draws, quality].
struct EquipDrop {
    void Read(const DataReader& reader);
    bool operator==(const EquipDrop&) const = default;

    int chance = 0; // percent, for each draw
    int draws = 0;
    int quality = 0;
};

/// The drops of one level: the longer the fight lasted, the later the entry that applies.
struct EquipDropData {
    KELP_FIELDS(id, stageTimes, stageEquips)
    void AfterRead(const DataReader& reader) const;

    int ID() const { return id; }

    int id = 0;                         // the level
    std::vector<int> stageTimes;        // seconds, rising
    std::vector<EquipDrop> stageEquips; // one for each time
};

/// The equipment that fights drop, won or lost.
class EquipDropDataConfig : public ScriptableConfigGroup<EquipDropData, EquipDropDataConfig> {
public:
    /// For the current level. False, with an empty drop, when the level has no row or the fight was too short.
    bool TryGetDropedEquips(int seconds, EquipDrop& drop) const;
    /// Makes the draws, and appends a reward for each that succeeds.
    void AddDropedEquipsWithCheck(int seconds, std::vector<RewardData>& awards) const;
};

} // namespace kelp

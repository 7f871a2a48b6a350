#pragma once

#include "core/app/KelpSystem.h"
#include "core/save/PersistenceData.h"

namespace kelp {

class Sprite;

/// The player's level, and the experience gathered within it.
class PlayerLevelSystem : public KelpSystem {
public:
    /// The level whose level-up screen was last claimed; the checker owns it.
    static constexpr const char* LastRewardedLevelKey = "LevelUpChecker.lastLevel";

    void Init() override;

    /// Whether a threshold was passed. One call gains one level at most; what is left over waits for the next call.
    bool AddExp(int count);
    float GetExpProgress() const;
    int GetTotalExp() const;
    /// Empty when the level has no row.
    Sprite GetCurrentIcon() const;

    PersistenceData<int> PlayerLevel;
    PersistenceData<int> PlayerExp;
    PersistenceData<bool> IsLevelUp; // the last experience added raised the level

private:
    /// A level that the table has not is damaged, and comes back to the last one rewarded.
    void RepairLevel();
};

} // namespace kelp

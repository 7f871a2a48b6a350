#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "core/goods/RewardData.h"
#include "engine/render/Sprite.h"

namespace kelp {

/// One player level.
struct LevelUpData {
    KELP_FIELDS(id, expToNextLevel, rewardDatas, Icon)

    int ID() const { return id; }

    int id = 0;
    int expToNextLevel = 0;
    std::vector<RewardData> rewardDatas; // paid on reaching this level
    Sprite Icon;
};

/// The player levels, in ascending order.
class LevelUpDataConfig : public ScriptableConfigGroup<LevelUpData, LevelUpDataConfig> {
public:
    /// All the experience that it takes to get from level 1 to that one.
    int GetExpToLevel(int levelTo) const;
    int GetMaxLevel() const { return All().empty() ? 0 : All().back().id; }
    /// Null when the player's level has no row.
    const LevelUpData* GetCurrentLevelUpData() const;
    /// From 0; above 1 while the next level is owed.
    float GetExpPercantToNextLevel() const;
    /// Leaves `awards` empty when the level has no row.
    bool TryGetAwards(int level, std::vector<RewardData>& awards) const;
};

} // namespace kelp

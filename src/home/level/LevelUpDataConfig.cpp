/*
 * Looks up level rows and sums their costs, reading the player's own level and experience from
 * PlayerLevelSystem.
 */
#include "home/level/LevelUpDataConfig.h"

#include "home/level/PlayerLevelSystem.h"

namespace kelp {

KELP_TABLE(LevelUpDataConfig);

int LevelUpDataConfig::GetExpToLevel(int levelTo) const {
    int sum = 0;
    // The target level's own cost is left out: with costs 10, 20 and 30, reaching level 3 takes 10
    // + 20 = 30.
    for (const LevelUpData& row : All())
        if (row.id < levelTo) sum += row.expToNextLevel;
    return sum;
}

const LevelUpData* LevelUpDataConfig::GetCurrentLevelUpData() const {
    return GetConfigByID(GetSystem<PlayerLevelSystem>().PlayerLevel.Value());
}

float LevelUpDataConfig::GetExpPercantToNextLevel() const {
    const LevelUpData* row = GetCurrentLevelUpData();
    if (!row) return 0;
    // Without the casts, 5 of 20 would give 0 instead of 0.25.
    return static_cast<float>(GetSystem<PlayerLevelSystem>().PlayerExp.Value()) /
           static_cast<float>(row->expToNextLevel);
}

bool LevelUpDataConfig::TryGetAwards(int level, std::vector<RewardData>& awards) const {
    const LevelUpData* row = GetConfigByID(level);
    awards = row ? row->rewardDatas : std::vector<RewardData>();
    return row != nullptr;
}

} // namespace kelp

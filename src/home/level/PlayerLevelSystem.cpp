/*
 * Keeps the saved level and the experience within it, with thresholds from LevelUpDataConfig. Init
 * opens the values before repairing them, and AddExp moves experience into levels, using IsLevelUp
 * to signal listeners such as the level-up checker.
 */
#include "home/level/PlayerLevelSystem.h"

#include "core/analytics/StaticModule.h"
#include "core/save/SavedRange.h"
#include "engine/base/Log.h"
#include "home/level/LevelUpDataConfig.h"

namespace kelp {

void PlayerLevelSystem::Init() {
    PlayerLevel.Open("PlayerLevelSystem_PlayerLevel", 1);
    PlayerExp.Open("PlayerLevelSystem_PlayerExp", 0);
    IsLevelUp.Open("PlayerLevelSystem_IsLevelUp", false);
    RepairLevel();
    KeepWithin(PlayerExp, 0);
}

// The levels between the last one rewarded and a damaged one were never reached, and their screens must not pay.
void PlayerLevelSystem::RepairLevel() {
    const int top = LevelUpDataConfig::Instance().GetMaxLevel();
    if (PlayerLevel.Value() >= 1 && PlayerLevel.Value() <= top) return;
    const PersistenceData<int> lastRewarded(LastRewardedLevelKey, 1);
    // With levels up to 10, a saved 15 and 4 last rewarded, the level becomes 4. The inner max
    // keeps the bounds in order when the table is empty and top is 0, as std::clamp requires.
    PlayerLevel.SetValue(std::clamp(lastRewarded.Value(), 1, std::max(1, top)));
}

bool PlayerLevelSystem::AddExp(int count) {
    // Lowered first, so that a second level-up in a row is again a change from false to true.
    IsLevelUp.SetValue(false);
    const LevelUpDataConfig& levels = LevelUpDataConfig::Instance();
    const LevelUpData* row = levels.GetCurrentLevelUpData();
    if (!row) return false;

    // Summed in 64 bits, since two large ints could overflow before the result is limited.
    const int total = SaturateToInt(std::int64_t{PlayerExp.Value()} + count);
    const bool passesThreshold = total >= row->expToNextLevel;
    // Holding 90 of 100 and gaining 30 makes 120, which leaves 20. The threshold is also taken off
    // at the top level, where the level itself stays.
    PlayerExp.SetValue(passesThreshold ? total - row->expToNextLevel : total);
    if (!passesThreshold) return false;

    if (PlayerLevel.Value() < levels.GetMaxLevel()) {
        PlayerLevel.Add(1);
        // Raised after the level, because the checker reads PlayerLevel when it hears this.
        IsLevelUp.SetValue(true);
        StaticModule::LevelUp(PlayerLevel.Value());
    } else {
        Log::Info("Level is == max!");
    }
    return true;
}

float PlayerLevelSystem::GetExpProgress() const {
    return LevelUpDataConfig::Instance().GetExpPercantToNextLevel();
}

int PlayerLevelSystem::GetTotalExp() const {
    return SaturateToInt(std::int64_t{LevelUpDataConfig::Instance().GetExpToLevel(PlayerLevel.Value())} +
                         PlayerExp.Value());
}

Sprite PlayerLevelSystem::GetCurrentIcon() const {
    const LevelUpData* row = LevelUpDataConfig::Instance().GetCurrentLevelUpData();
    return row ? row->Icon : Sprite();
}

} // namespace kelp

#pragma once

#include "core/app/Singleton.h"
#include "core/save/PersistenceData.h"

namespace kelp {

enum class AttType : int;

/// The saved figures of the last fight, and the totals of wins and losses.
class InGameStatistics : public Singleton<InGameStatistics> {
public:
    static std::string MakeUKey(std::string_view n) { return "InGameStatistics." + std::string(n); }

    /// Clears everything but the two totals.
    void StartGame();
    /// Damage from a source that has no counter is not counted.
    void AddDamage(AttType source, int hurt);

    PersistenceData<int> killedEnemies{MakeUKey("killedEnemies")};
    PersistenceData<int> killedBosses{MakeUKey("killedBosses")};
    PersistenceData<int> playedTime{MakeUKey("playedTime")}; // seconds
    PersistenceData<bool> isGameWin{MakeUKey("isGameWin")};
    PersistenceData<int> totalFailTimes{MakeUKey("totalFailTimes")};
    PersistenceData<int> totalWinTimes{MakeUKey("totalWinTimes")};

    PersistenceData<int> mainWeaponDamage{MakeUKey("mainWeaponDamage")};
    PersistenceData<int> aircraftADamage{MakeUKey("aircraftADamage")};
    PersistenceData<int> aircraftBDamage{MakeUKey("aircraftBDamage")};
    PersistenceData<int> satelliteDamage{MakeUKey("satelliteDamage")};
    PersistenceData<int> orientDamage{MakeUKey("orientDamage")};
    PersistenceData<int> traneitDamage{MakeUKey("traneitDamage")};
    PersistenceData<int> waterDamage{MakeUKey("waterDamage")};
    PersistenceData<int> burningDamage{MakeUKey("burningDamage")};
    PersistenceData<int> forceFieldDamage{MakeUKey("forceFieldDamage")};

private:
    friend Singleton;
    InGameStatistics() = default;

    PersistenceData<int>* CounterOf(AttType source);
};

} // namespace kelp

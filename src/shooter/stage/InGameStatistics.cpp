/*
 * Resets the saved figures when a fight starts and adds damage to the counter of its source.
 */
#include "shooter/stage/InGameStatistics.h"

#include "shooter/guns/AttConfig.h"

namespace kelp {

void InGameStatistics::StartGame() {
    killedEnemies.SetValue(0);
    killedBosses.SetValue(0);
    playedTime.SetValue(0);
    isGameWin.SetValue(false);
    // Going through the whole enum means that a source given a case in `CounterOf` is cleared here
    // without further change.
    for (const AttType source : EnumValues<AttType>())
        if (PersistenceData<int>* counter = CounterOf(source)) counter->SetValue(0);
}

void InGameStatistics::AddDamage(AttType source, int hurt) {
    if (PersistenceData<int>* counter = CounterOf(source)) counter->Add(hurt);
}

PersistenceData<int>* InGameStatistics::CounterOf(AttType source) {
    // This choice serves both clearing and adding. A null result makes both skip the source, as
    // for any value without a case.
    switch (source) {
        case AttType::PlayerWeapon: return &mainWeaponDamage;
        case AttType::AircraftA: return &aircraftADamage;
        case AttType::AircraftB: return &aircraftBDamage;
        case AttType::Satellite: return &satelliteDamage;
        case AttType::Orient: return &orientDamage;
        case AttType::Traneit: return &traneitDamage;
        case AttType::WaterBullet: return &waterDamage;
        case AttType::Buring: return &burningDamage;
        case AttType::ForceField: return &forceFieldDamage;
        default: return nullptr;
    }
}

} // namespace kelp

/*
 * Keeps the player's milestone counters and turns ad views into events at fixed counts.
 * Constructing a GameStatic loads its two plain numbers through GameStaticSaver, and
 * SetFirstLoginTime writes both back. The PersistenceData members have store keys of their own and
 * take no part in that.
 */
#include "core/analytics/GameStatic.h"

#include "core/analytics/StaticModule.h"
#include "core/save/Storage.h"
#include "core/time/DataFormater.h"
#include "engine/base/Clock.h"

namespace kelp {
namespace {

std::string PassLevelKey() {
    return std::string("PassLevel_") + GameStaticSaver::GameStaticSaverKey;
}
std::string FirstLoginTimeKey() {
    return std::string("FirstLoginTime_") + GameStaticSaver::GameStaticSaverKey;
}

} // namespace

GameStatic::GameStatic() {
    GameStaticSaver::Read(*this);
}

// Save writes PassLevelNum as well, so a change made directly to that public field is stored here
// too.
void GameStatic::SetFirstLoginTime(int timestamp) {
    FirstLoginTime = timestamp;
    GameStaticSaver::Save(*this);
}

bool GameStatic::IsSecondDay() const {
    return (Clock::Now() - DataFormater::ConvertTimeStampToDateTime(FirstLoginTime)).TotalDays() > 1;
}

void GameStatic::WatchADPlus() {
    SumWatchAD.Add(1);
    // The new total is compared for equality, so each milestone is met once as the count climbs:
    // the 5th ad sends WatchAd5, the 6th to 9th send nothing.
    switch (SumWatchAD.Value()) {
        case 1: return StaticModule::WatchAd1();
        case 5: return StaticModule::WatchAd5();
        case 10: return StaticModule::WatchAd10();
        case 20: return StaticModule::WatchAd20();
        default: return;
    }
}

void GameStaticSaver::Read(GameStatic& counters) {
    counters.PassLevelNum = Storage::Instance().GetInt(PassLevelKey(), 0);
    counters.FirstLoginTime = Storage::Instance().GetInt(FirstLoginTimeKey(), GameStatic::Unset);
}

void GameStaticSaver::Save(const GameStatic& counters) {
    Storage::Instance().SetInt(PassLevelKey(), counters.PassLevelNum);
    Storage::Instance().SetInt(FirstLoginTimeKey(), counters.FirstLoginTime);
}

} // namespace kelp

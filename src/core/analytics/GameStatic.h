#pragma once

#include "core/save/PersistenceData.h"

namespace kelp {

/// The lifetime counters behind the milestone events: ads watched, and the return on a second day.
class GameStatic {
public:
    GameStatic();

    bool IsFirstLoginTimeUnset() const { return FirstLoginTime == Unset; }
    void SetFirstLoginTime(int timestamp);
    /// More than 24 hours after the first sign-in, whatever the calendar says.
    bool IsSecondDay() const;
    /// Counts an ad watched to its end.
    void WatchADPlus();

    static constexpr int Unset = -1;

    int PassLevelNum = 0;
    PersistenceData<int> SumWatchAD{"GameStatic_SumWatchAD", 0};
    int FirstLoginTime = Unset; // a time stamp in seconds
    PersistenceData<bool> HaveSecondDayLogin{"GameStatic_HaveSecondDayLogin", false};
};

/// Keeps GameStatic's plain numbers in the store.
class GameStaticSaver {
public:
    static constexpr const char* GameStaticSaverKey = "GameStaticSaverKey";

    static void Read(GameStatic& counters);
    static void Save(const GameStatic& counters);
};

} // namespace kelp

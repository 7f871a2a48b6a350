/*
 * Reads and writes single values straight through Storage, each under a key of its own. Nothing is
 * cached here, so a getter sees the last write, and the setters neither check a range nor raise an
 * event.
 */
#pragma once

#include "core/save/Storage.h"

namespace kelp {

/// The saved values that have fixed, plain keys.
class PlayerDataStorage {
public:
    // These texts are the keys in the save itself: after a rename the old value is no longer found
    // and the getter falls back to its default.
    static constexpr const char* FirstStartGameKey = "FirstStartGameKey";
    static constexpr const char* UserTypeKey = "UserTypeKey";
    static constexpr const char* VibrationOpenKey = "VibrationOpenKey";
    static constexpr const char* SoundOpenKey = "SoundOpenKey";
    static constexpr const char* BGMOpenKey = "BGMOpenKey";
    static constexpr const char* SumStarKey = "SumStarKey";
    static constexpr const char* MaxOpenLevelKey = "MaxOpenLevelKey";

    /// The first call ever fixes it.
    static int GetFirstStartGameTimestamp();

    // 0 stands both for a type never set and for a type set to 0.
    static int GetUserType() { return Storage::Instance().GetInt(UserTypeKey, 0); }
    static void SetUserType(int type) { Storage::Instance().SetInt(UserTypeKey, type); }
    // On until switched off: an absent key reads as true, a stored 0 as false. Sound and music
    // below follow the same rule.
    static bool GetVibrationOpen() { return Storage::Instance().GetBool(VibrationOpenKey, true); }
    static void SetVibrationOpen(bool open) { Storage::Instance().SetBool(VibrationOpenKey, open); }
    static bool GetSoundOpen() { return Storage::Instance().GetBool(SoundOpenKey, true); }
    static void SetSoundOpen(bool open) { Storage::Instance().SetBool(SoundOpenKey, open); }
    static bool GetBGMOpen() { return Storage::Instance().GetBool(BGMOpenKey, true); }
    static void SetBGMOpen(bool open) { Storage::Instance().SetBool(BGMOpenKey, open); }
    static int GetSumStar() { return Storage::Instance().GetInt(SumStarKey, 0); }
    static void SetSumStar(int stars) { Storage::Instance().SetInt(SumStarKey, stars); }
    static int GetMaxOpenLevel() { return Storage::Instance().GetInt(MaxOpenLevelKey, 0); }
    // Stores the level as given, without comparing it to the present one, so a lower level
    // replaces a higher.
    static void SetMaxOpenLevel(int level) { Storage::Instance().SetInt(MaxOpenLevelKey, level); }
};

} // namespace kelp

/*
 * Lets the automatic player win the first fight, once for each of two runs with the same seed,
 * whose saves must match, and once from a fight that was paused midway.
 */
#include "autoplay/AutoPlayer.h"

#include <gtest/gtest.h>

#include "drive/Script.h"
#include "engine/device/SaveStore.h"

namespace kelp {
namespace {

constexpr double Minute = 60;

SaveValues SaveAfterFirstFight(int seed) {
    // The seed reaches the run through its start time; nothing else here depends on it.
    Driver driver({.startTime = DriverOptions::StartTimeFor(seed)});
    driver.Start();
    AutoPlayer(driver).Play(Goal::End, 4 * Minute);
    EXPECT_EQ(Progress::LevelsWon(), 1);
    driver.Quit();
    SaveValues save;
    // Copied after Quit, so that what is written on quitting is compared too. Find cannot come
    // back empty, since the key was just listed.
    for (const std::string& key : SaveStore::Current().Keys()) save[key] = *SaveStore::Current().Find(key);
    return save;
}

TEST(AutoPlayerTest, TheSameSeedGivesTheSameSave) {
    EXPECT_EQ(SaveAfterFirstFight(7), SaveAfterFirstFight(7));
}

TEST(AutoPlayerTest, TakesOverAPausedFight) {
    Driver driver;
    Script(driver).Run("level 1\nfight for 5\ntap Hud/Pause\nwait until tappable SettingGameDialog/Resume");
    AutoPlayer(driver).Play(Goal::End, 2 * Minute);
    EXPECT_EQ(Progress::LevelsWon(), 1);
}

} // namespace
} // namespace kelp

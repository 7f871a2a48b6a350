/*
 * Starts the game directly in a stage and measures how the pilot fares there. StartInFight writes
 * the progress and tutorial marks, launches the main scene and waits until the stage is playing;
 * Report then plays the fight out and sums it up in one line. The fights command repeats this for
 * each level and run, with a new driver every time.
 */
#include "pilots/QuickFight.h"

#include <iostream>

#include "Command.h"
#include "core/app/App.h"
#include "core/helpers/Layers.h"
#include "drive/Script.h"
#include "engine/base/Random.h"
#include "pilots/FightPilot.h"
#include "services/SDKManager.h"
#include "shooter/levels/SpawnerData.h"
#include "shooter/mecha/Player.h"
#include "shooter/stage/GameManager.h"
#include "shooter/stage/STGMain.h"

namespace kelp {
namespace {

/// Plays the running fight to its end, and tells how it went.
std::string Report(FightPilot pilot) {
    // The stage and its player are taken before the pilot starts, so the fight must already be
    // running.
    const STGMain& stage = STGMain::Instance();
    const Player& mecha = *stage.GetPlayer();
    float leastLife = 1;
    int crowd = 0;
    // The stop condition serves as a probe: it returns false each time and merely records the
    // extremes. It is asked once between two acts, so a brief dip within an act is not seen.
    const FightOutcome outcome = pilot.Play(FightPilot::LongestFight, [&] {
        leastLife = std::min(leastLife, mecha.liveConfig.GetPercentage());
        crowd = std::max(crowd, stage.GetEnemyCount());
        return false;
    });
    return Format("{0,-6} at {1,3} of {2,3} s, {3,2} abilities, least life {4,3}%, most enemies {5}", outcome,
                  stage.playedTime.Value(), stage.GetSpawnerData()->totalTime, mecha.currentLevel.Value() - 1,
                  RoundToInt(leastLife * 100), crowd);
}

} // namespace

void StartInFight(Driver& driver, int level) {
    AppModel& model = App::Instance().Model;
    // The unlocked level is raised but not lowered: a save at 9 that plays level 5 stays at 9.
    model.GetUnlockLevel().SetValue(std::max(level, model.GetUnlockLevel().Value()));
    model.GetCurrentLevel().SetValue(level);
    // These marks are set before the start, so that the stage finds the tutorials done.
    for (const char* hint : {"hasFinishedTouchTutor", "hasFinishedExpTutor"})
        PersistenceData<bool>(GameManager::MakeUKey(hint)).SetValue(true);
    driver.Start(Scenes::MAIN);
    SDKManager::InitSDK(); // as the launch would have
    if (!driver.PlayUntil([] { return GameManager::Instance().IsPlaying(); }, Driver::PatienceSeconds))
        throw std::runtime_error("the stage did not start");
}

KELP_VERB(level, "NUMBER") {
    StartInFight(driver, RoundToInt(words.TakeNumber()));
}

KELP_COMMAND(fights, "[--from LEVEL] [--to LEVEL] [--runs N] [--save SCRIPT] [--standing] [--lag FRAMES]",
             "Lets the pilot play levels, from a fresh save or a script's presets, and prints how each fight went.") {
    // The end defaults to the start, so "--from 4" alone plays level 4 three times. An end below
    // the start plays nothing.
    const int first = line.TakeInt("--from").value_or(1), last = line.TakeInt("--to").value_or(first),
              runs = line.TakeInt("--runs").value_or(3);
    const std::optional<std::string> save = line.TakeOption("--save");
    const bool standsStill = line.TakeFlag("--standing");
    const int lagFrames = line.TakeInt("--lag").value_or(0);
    line.ExpectEnd();
    for (int level = first; level <= last; ++level) {
        for (int run = 0; run < runs; ++run) {
            Driver driver;
            // The script goes first, because StartInFight then sets the level over whatever the
            // script has left.
            if (save) Script(driver).RunFile(*save);
            StartInFight(driver, level);
            // The seed is the run's number, set once the stage is playing, so the same run of a
            // level begins its fight from the same seed whatever the pilot's settings.
            Random::Seed(run);
            FightPilot pilot(driver);
            pilot.standsStill = standsStill;
            pilot.lagFrames = lagFrames;
            std::cout << Format("level {0,2}: {1}", level, Report(pilot)) << std::endl;
        }
    }
}

} // namespace kelp

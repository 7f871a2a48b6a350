/*
 * Plays random rounds, each with its own seed and driver, until the wanted number of frames is
 * reached. The rounds take the fresh save and the given save scripts in turn, and add their
 * results to one tally. A failed round does not stop the others; the command fails at the end,
 * after the summary is printed.
 */
#include "robustness/Monkey.h"

#include <iostream>

#include "Command.h"
#include "app/Installation.h"
#include "drive/Script.h"

namespace kelp {
namespace {

constexpr int FramesInARound = 20'000;

struct Tally {
    int frames = 0, rounds = 0, failures = 0;
    std::set<std::string> screens;
};

/// One monkey on a save of its own. A failure is printed, and photographed if there is a folder for it.
void PlayRound(DriverOptions options, int seed, const std::string& save, int frames, Tally& tally) {
    std::cout << Format("seed {0}, {1}", seed, save.empty() ? "a fresh save" : save) << std::endl;
    // The options are a copy, so this start time stays within the round.
    options.startTime = DriverOptions::StartTimeFor(seed);
    Driver driver(options);
    if (!save.empty()) Script(driver).RunFile(save);
    Monkey monkey(driver, seed);
    // The save script runs before this block, so an error in it ends the whole command instead of
    // counting as the monkey's failure. Quitting is inside, so a fault on the way out does count.
    try {
        monkey.Play(frames);
        driver.Quit();
    } catch (const std::exception& error) {
        ++tally.failures;
        std::cout << monkey.Trail() << "FAILED: " << error.what() << std::endl;
        if (!options.shotsFolder.empty()) driver.Screenshot(Format("monkey_{0}", seed));
    }
    ++tally.rounds;
    tally.frames += monkey.FramesPlayed();
    tally.screens.insert(monkey.ScreensSeen().begin(), monkey.ScreensSeen().end());
}

// Each name brings its own leading space, which is why the summary has none after "missed:".
std::string ScreensMissed(const Tally& tally) {
    std::string missed;
    for (const auto& file : std::filesystem::directory_iterator(Installation::ContentFolder() / "templates/Dialogs"))
        if (!tally.screens.contains(file.path().stem())) missed += " " + file.path().stem().string();
    return missed.empty() ? " none" : missed;
}

} // namespace

KELP_COMMAND(monkey, "[--seed N] [--frames N] [--shots DIR] [SAVE_SCRIPT...]",
             "Touches and meddles at random, in rounds on a fresh save and on each given one (docs/robustness.md).") {
    const int firstSeed = line.TakeInt("--seed").value_or(1);
    const int frames = line.TakeInt("--frames").value_or(FramesInARound);
    DriverOptions options;
    options.shotsFolder = line.TakeOption("--shots").value_or("");
    // The empty text stands for the fresh save.
    std::vector<std::string> saves{""};
    while (const std::optional<std::string> save = line.TakeWord()) saves.push_back(*save);
    line.ExpectEnd();

    Tally tally;
    // With two scripts, seed 1 plays the first, seed 2 the second and seed 3 the fresh save. The
    // last round is cut to the frames that remain.
    for (unsigned seed = firstSeed; tally.frames < frames; ++seed)
        PlayRound(options, seed, saves[seed % saves.size()], std::min(FramesInARound, frames - tally.frames), tally);
    std::cout << Format("{0} frames in {1} rounds; {2} screens seen, missed:{3}\n", tally.frames, tally.rounds,
                        tally.screens.size(), ScreensMissed(tally));
    if (tally.failures > 0) throw std::runtime_error(Format("{0} round(s) failed", tally.failures));
}

} // namespace kelp

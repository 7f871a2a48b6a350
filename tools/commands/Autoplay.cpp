#include <fstream>
#include <iostream>

#include "Command.h"
#include "autoplay/AutoPlayer.h"
#include "standins/StandIns.h"

namespace kelp {
namespace {

constexpr int SecondsInAMinute = 60, SecondsInAnHour = 3600;
/// In the data folder: the seconds played so far, so that the clock runs on when a save is continued.
constexpr const char* PlayTimeFile = "autoplay-seconds.txt";

Goal ParseGoal(const std::string& name) {
    if (name != "teleporter" && name != "end") throw std::invalid_argument("--until needs teleporter or end");
    return name == "end" ? Goal::End : Goal::Teleporter;
}

int ReadPlayTime(const std::filesystem::path& dataFolder) {
    int seconds = 0;
    if (!dataFolder.empty()) std::ifstream(dataFolder / PlayTimeFile) >> seconds;
    return seconds;
}

/// Whole or not at all, whenever the process is killed.
void WritePlayTime(const std::filesystem::path& dataFolder, int seconds) {
    const std::filesystem::path file = dataFolder / PlayTimeFile, draft = file.string() + ".new";
    std::ofstream(draft) << seconds << '\n';
    rename(draft, file);
}

} // namespace

KELP_COMMAND(autoplay,
             "[--until teleporter|end] [--seed N] [--minutes N] [--data-dir DIR] [--content DIR] [--ad-breaks]",
             "Plays the game as a sensible player would, and prints the milestones (see docs/content.md).") {
    const Goal goal = ParseGoal(line.TakeOption("--until").value_or("end"));
    const int seed = line.TakeInt("--seed").value_or(1);
    const std::optional<int> minutes = line.TakeInt("--minutes");
    DriverOptions options;
    options.dataFolder = line.TakeOption("--data-dir").value_or("");
    if (const auto folder = line.TakeOption("--content")) options.contentFolders.emplace_back(*folder);
    const bool hasAdBreaks = line.TakeFlag("--ad-breaks");
    line.ExpectEnd();

    const int playedBefore = ReadPlayTime(options.dataFolder);
    options.startTime = DriverOptions::StartTimeFor(seed) + TimeSpan::FromSeconds(playedBefore);
    Driver driver(options);
    const auto played = [&] { return playedBefore + static_cast<int>(std::ceil(Time::RealNow())); };
    const auto print = [&](const std::string& news) {
        const int seconds = played();
        std::cout << Format("{0}:{1:D2}:{2:D2}  {3}", seconds / SecondsInAnHour,
                            seconds % SecondsInAnHour / SecondsInAMinute, seconds % SecondsInAMinute, news)
                  << std::endl;
    };

    AutoPlayer player(driver);
    player.onNews = print;
    if (!options.dataFolder.empty()) player.onTurn = [&] { WritePlayTime(options.dataFolder, played()); };
    // The breaks that come unasked pay coins, so the pace is measured with an ad service that has nothing to show.
    StandIns::SetFails("ads", !hasAdBreaks);
    driver.Start();
    const bool hasArrived = player.Play(goal, minutes ? *minutes * SecondsInAMinute : INFINITY);
    print((hasArrived ? "done: " : "time is up: ") + Progress::Summary());
    driver.Quit();
}

} // namespace kelp

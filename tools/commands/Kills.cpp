#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <thread>

#include "ChildProcess.h"
#include "Command.h"
#include "autoplay/AutoPlayer.h"
#include "core/save/SavedText.h"
#include "engine/base/Random.h"
#include "engine/device/SaveStore.h"
#include "robustness/Situation.h"

namespace kelp {
namespace {

constexpr float LongestLife = 4; // seconds of processor time, so that a busy machine plays as far as an idle one
constexpr auto PollInterval = std::chrono::milliseconds(1);
constexpr int KillsBetweenProofs = 20;
constexpr double DaysLater = 1; // than the first start, which is later than any autoplayer gets

pid_t StartAutoplay(const std::filesystem::path& folder, int seed) {
    return StartSelf({"autoplay", "--seed", ToText(seed), "--data-dir", folder});
}

double ProcessorSecondsOf(pid_t process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) == 0) clock_gettime(clock, &used);
    return used.tv_sec + used.tv_nsec * 1e-9;
}

void KillAfter(pid_t process, double seconds) {
    int status = 0;
    while (waitpid(process, &status, WNOHANG) == 0) {
        if (ProcessorSecondsOf(process) >= seconds) kill(process, SIGKILL);
        std::this_thread::sleep_for(PollInterval);
    }
    const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!wasKilled && status != 0) throw std::runtime_error("the autoplayer failed before it was killed");
}

void ThrowIfAnythingWasSetAside(const std::filesystem::path& folder) {
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (file.path().filename().string().find("damaged") != std::string::npos)
            throw std::runtime_error("the save was damaged");
    for (const std::string& key : SaveStore::Current().Keys())
        if (key.ends_with(SavedText::UnreadableSuffix)) throw std::runtime_error(key + " was set aside");
}

int Advancement() {
    return Progress::BaseSteps() + Progress::LevelsWon();
}

/// Starts the game on a copy, so that the next autoplayer also finds the folder as the kill left it. Returns how far
/// the save has come. With `mustAdvance` it plays on until something is built, researched or won.
int Inspect(const std::filesystem::path& folder, bool mustAdvance) {
    const TemporaryFolder copy;
    std::filesystem::copy(folder, copy.Path());
    Driver driver({.dataFolder = copy.Path(), .startTime = DriverOptions().startTime + TimeSpan::FromDays(DaysLater)});
    Situation::StartAtHome(driver);
    ThrowIfAnythingWasSetAside(copy.Path());
    const int found = Advancement();
    AutoPlayer player(driver);
    player.onTurn = [&] {
        if (Advancement() > found) player.Stop();
    };
    if (mustAdvance) player.Play(Goal::End);
    driver.Quit();
    return found;
}

} // namespace

KELP_COMMAND(kills, "[--count N] [--seed N]",
             "Kills the autoplayer at random moments, and checks each save that it leaves (docs/robustness.md).") {
    const int count = line.TakeInt("--count").value_or(KillsBetweenProofs), seed = line.TakeInt("--seed").value_or(1);
    line.ExpectEnd();

    const TemporaryFolder folder;
    RandomStream random(seed);
    int reached = 0;
    for (int kills = 1; kills <= count; ++kills) {
        const float share = random.Value();
        KillAfter(StartAutoplay(folder.Path(), seed), LongestLife * share * share); // many fall into the launch
        const int found = Inspect(folder.Path(), kills % KillsBetweenProofs == 0 || kills == count);
        if (found < reached) throw std::runtime_error(Format("progress fell from {0} steps to {1}", reached, found));
        reached = found;
        std::cout << Format("kill {0}: the game starts again, {1} steps in", kills, found) << std::endl;
    }
}

} // namespace kelp

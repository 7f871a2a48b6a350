/*
 * Times a launch as a whole process: the benchmark runs `glimpse` as a child, which ends itself at
 * its first shown frame.
 */
#include <cstdio>

#include "ChildProcess.h"
#include "Command.h"
#include "bench/Bench.h"

namespace kelp {
namespace {

constexpr int Launches = 5;

} // namespace

KELP_COMMAND(glimpse, "DIR", "Launches the game on the save in a folder, and exits once a frame has been shown.") {
    const std::optional<std::string> folder = line.TakeWord();
    line.ExpectEnd();
    if (!folder) throw std::invalid_argument("name a folder for the save");
    // _Exit skips destructors and exit handlers, so closing down adds nothing to the time.
    Launch({.dataFolder = *folder, .windowSize = BenchScreen, .onFrameShown = [] { std::_Exit(EXIT_SUCCESS); }});
}

// A first launch, timed from outside, so that loading the program and its libraries counts.
KELP_BENCH(start) {
    // With false, a driver already set in the environment is kept.
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("SDL_AUDIODRIVER", "dummy", false);
    Stopwatch watch(TimeBase::Wall);
    for (int launch = 0; launch < Launches; ++launch) {
        // A new folder each round, so no launch finds the save of the one before.
        const TemporaryFolder folder;
        watch.Start();
        RunSelf({"glimpse", folder.Path()});
        watch.Stop();
    }
    std::printf("start.first_frame_ms %.0f\n", watch.Median());
}

} // namespace kelp

#include <cstdio>

#include "bench/Bench.h"
#include "engine/render/pictures/Picture.h"

namespace kelp {
namespace {

constexpr int Fights = 50;
constexpr int FightsBetweenReadings = 10;
constexpr double FightSeconds = 25;

} // namespace

// Fifty fights in one run, with a picture drawn of each and of the base after it.
KELP_BENCH(memory) {
    Driver driver({.screenSize = BenchScreen});
    Script script(driver);
    StartAtFinishedBase(script);
    for (int fight = 1; fight <= Fights; ++fight) {
        PlayShortFight(script, FightSeconds, [&] { driver.Photograph(); });
        driver.Photograph();
        if (fight % FightsBetweenReadings != 0) continue;
        std::printf("memory.heap_mb_%d %.1f\nmemory.rss_mb_%d %.0f\n", fight, Memory::InUse(), fight,
                    Memory::Resident());
    }
}

} // namespace kelp

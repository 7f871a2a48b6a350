#pragma once

#include "Table.h"
#include "bench/Meters.h"
#include "drive/Script.h"

namespace kelp {

/// Adds a benchmark to `kelpwood-dev bench`. The body that follows plays the game and prints its figures.
#define KELP_BENCH(name)                                                                  \
    static void RunBench_##name();                                                        \
    static const bool isBenchAdded_##name = ::kelp::Benches::Add(#name, RunBench_##name); \
    static void RunBench_##name()

using Benches = Table<void (*)()>;

inline constexpr Vec2Int BenchScreen{540, 960};

/// Starts on the save with everything built and every store full, and closes what opens by itself.
void StartAtFinishedBase(Script& script);
/// From the base into a fight with every weapon, and home again by giving up. `beforeLeaving` is called in the fight.
void PlayShortFight(Script& script, double seconds, const Action& beforeLeaving = {});

/// What one frame costs. The times are medians, which other work on the machine disturbs least.
struct FrameCost {
    double frameMs = 0; // without drawing
    double drawnMs = 0;
    double drawnProcessorMs = 0; // of all threads together: a software driver shares it out among the cores
    int drawCalls = 0;           // the most in any frame
    std::size_t triangles = 0;

    /// Plays that many frames without drawing, then a tenth as many with.
    static FrameCost Measure(Driver& driver, int frames);
    /// Keeps the worse of each figure.
    void TakeWorst(const FrameCost& other);
    /// As lines such as "home.frame_ms 0.21".
    void Print(const char* bench) const;
};

} // namespace kelp

#pragma once

#include "Table.h"
#include "drive/Script.h"

namespace kelp {

/// Adds a benchmark to `kelpwood-dev bench`. The body that follows plays the game and prints its figures.
#define KELP_BENCH(name)                                                                  \
    static void RunBench_##name(::kelp::Script&, ::kelp::Driver&);                        \
    static const bool isBenchAdded_##name = ::kelp::Benches::Add(#name, RunBench_##name); \
    static void RunBench_##name([[maybe_unused]] ::kelp::Script& script, [[maybe_unused]] ::kelp::Driver& driver)

using Benches = Table<void (*)(Script&, Driver&)>;

/// What one frame costs. The times are medians, which other work on the machine disturbs least.
struct FrameCost {
    double frameMs = 0; // without drawing
    double drawnMs = 0;
    int drawCalls = 0; // the most in any frame
    std::size_t triangles = 0;

    /// Plays that many frames without drawing, then a tenth as many with.
    static FrameCost Measure(Driver& driver, int frames);
    /// Keeps the worse of each figure.
    void TakeWorst(const FrameCost& other);
    /// As lines such as "home.frame_ms 0.21".
    void Print(const char* bench) const;
};

} // namespace kelp

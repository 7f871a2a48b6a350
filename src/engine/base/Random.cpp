/*
 * Draws numbers by stepping a 64-bit state and scrambling it. The shared stream lives in the run
 * state, so a new run starts from seed 0 until it is seeded.
 */
#include "engine/base/Random.h"

#include "engine/base/RunState.h"

namespace kelp {
namespace {

struct SharedStream {
    RandomStream stream;
};

} // namespace

// The SplitMix64 mixing steps.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max) {
    // An empty range draws nothing, so the stream does not advance.
    if (max <= min) return min;
    // Counted in 64 bits, because max - min can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Value() {
    constexpr int Largest = (1 << 24) - 1; // every integer up to here is a float
    return static_cast<float>(Next() >> 40) / Largest;
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    // The square root spreads points evenly over the area: a quarter of them fall within half the
    // radius.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

RandomStream& Random::Stream() {
    return PerRun<SharedStream>().stream;
}

} // namespace kelp

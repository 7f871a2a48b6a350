#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace kelp {

/// A sequence of random numbers that its seed alone decides, on every machine.
/// What is only for the eye keeps a stream of its own, so that drawing never changes the game.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From 0 to 1, both included.
    float Value();
    Vec2 InsideUnitCircle();

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The stream that the game's rules share.
class Random {
public:
    static void Seed(std::uint64_t seed) { Stream() = RandomStream(seed); }
    static int Range(int min, int max) { return Stream().Range(min, max); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static float Value() { return Stream().Value(); }
    static Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
    static RandomStream& Stream();
};

} // namespace kelp

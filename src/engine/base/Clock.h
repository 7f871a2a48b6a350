#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/RunState.h"

namespace kelp {

/// The device's wall clock, read once at the start of each frame. Tools and tests simulate it.
class Clock {
public:
    /// In the device's time zone.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    static DateTime UtcNow() { return DateTime::UtcFromUnix(SinceEpoch()); }
    static TimeSpan SinceEpoch();
    /// The real time from now until the clock shows this local time, which summer time can make an hour more or less
    /// than the difference of the two readings.
    static TimeSpan Until(DateTime localTime) { return localTime.LocalToUnix() - SinceEpoch(); }

    /// From now on the clock leaves the device's and moves only with the frames, starting at this local time.
    static void Simulate(DateTime localTime);
    /// Sets a simulated clock forwards or back.
    static void Jump(TimeSpan by);

private:
    friend class Engine;
    static void Advance(double seconds);
};

/// Frame time, in seconds. Game time runs at the time scale; real time ignores it.
class Time {
public:
    static constexpr float FixedStep = 0.02f;

    /// The game time that this frame covers; FixedStep inside a fixed step.
    static float Delta() { return PerRun<State>().delta; }
    static float RealDelta() { return PerRun<State>().realDelta; }
    /// Game time since the run began.
    static double Now() { return PerRun<State>().now; }
    static double RealNow() { return PerRun<State>().realNow; }
    static int FrameCount() { return PerRun<State>().frameCount; }
    /// How far the frame lies past the last fixed step, from 0 to 1 steps.
    static float StepFraction() { return static_cast<float>(PerRun<State>().unstepped / FixedStep); }

    static float Scale() { return PerRun<State>().scale; }
    static void SetScale(float scale) { PerRun<State>().scale = scale; }

private:
    friend class Engine;
    struct State {
        float delta = 0;
        float realDelta = 0;
        float scale = 1;
        int frameCount = 0;
        double now = 0;
        double realNow = 0;
        double unstepped = 0; // game time that no fixed step has covered yet
    };
};

} // namespace kelp

/*
 * Keeps one reading of the wall clock, as an instant and as local time, and answers from it until
 * Set replaces both together. Advance takes the next reading: from the device, or, once Simulate
 * has run, by moving the stored instant on.
 */
#include "engine/base/Clock.h"

#include <chrono>

namespace kelp {
namespace {

TimeSpan DeviceTime() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return {std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count()};
}

struct ClockState {
    ClockState() { Set(DeviceTime()); }

    void Set(TimeSpan time) {
        sinceEpoch = time;
        local = DateTime::LocalFromUnix(time);
    }

    TimeSpan sinceEpoch;
    DateTime local;
    bool simulated = false;
};

} // namespace

DateTime Clock::Now() {
    return PerRun<ClockState>().local;
}
TimeSpan Clock::SinceEpoch() {
    return PerRun<ClockState>().sinceEpoch;
}

void Clock::Simulate(DateTime localTime) {
    PerRun<ClockState>().simulated = true;
    PerRun<ClockState>().Set(localTime.LocalToUnix());
}

// Without Simulate a jump lasts only until the next Advance, which reads the device again.
void Clock::Jump(TimeSpan by) {
    PerRun<ClockState>().Set({SinceEpoch().microseconds + by.microseconds});
}

void Clock::Advance(double seconds) {
    if (PerRun<ClockState>().simulated)
        Jump(TimeSpan::FromSeconds(seconds));
    else
        PerRun<ClockState>().Set(DeviceTime());
}

} // namespace kelp

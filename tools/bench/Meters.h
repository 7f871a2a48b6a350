#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace kelp {

/// The clocks that a benchmark may go by. Processor time leaves out the waits that a busy machine imposes, and also
/// those for the disk.
enum class TimeBase { Wall, ThisThread, AllThreads };

/// Times laps, in milliseconds.
class Stopwatch : public Tracked {
public:
    explicit Stopwatch(TimeBase base) : base(base) { Start(); }

    void Start() { started = Now(); }
    /// Notes the time since the start, and returns it.
    double Stop() { return laps.emplace_back(Now() - started); }
    void ForgetLaps() { laps.clear(); }
    double Median() const;
    /// Of the last that many laps.
    double MedianOfLast(std::size_t count) const {
        return MedianOf(std::vector(laps.end() - static_cast<std::ptrdiff_t>(count), laps.end()));
    }
    /// Times each of that many calls as a lap, and returns the median of those alone.
    template <class Work>
    double Time(int calls, Work work) {
        for (int call = 0; call < calls; ++call) {
            Start();
            work();
            Stop();
        }
        return MedianOfLast(static_cast<std::size_t>(calls));
    }

private:
    static double MedianOf(std::vector<double> laps);
    double Now() const;

    TimeBase base;
    double started = 0;
    std::vector<double> laps;
};

/// This process's memory, in megabytes.
namespace Memory {
double Resident();
double PeakResident();
/// Allocated and not yet freed.
double InUse();
} // namespace Memory

} // namespace kelp

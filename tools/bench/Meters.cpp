/*
 * Reads the clocks behind Stopwatch and the memory figures that Linux and the C library keep for
 * this process.
 */
#include "bench/Meters.h"

#include <malloc.h>

#include <ctime>
#include <fstream>

namespace kelp {
namespace {

constexpr double Kilo = 1024;

double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    // The field includes its colon; stod skips the blanks after it and stops at the unit, so
    // "VmRSS: 2048 kB" gives 2.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / Kilo;
    throw std::runtime_error("the system does not tell " + field);
}

} // namespace

double Stopwatch::Median() const {
    return MedianOf(laps);
}

double Stopwatch::MedianOf(std::vector<double> laps) {
    std::ranges::sort(laps);
    // For an even count this is the upper of the middle two; without laps, at() throws.
    return laps.at(laps.size() / 2);
}

double Stopwatch::Now() const {
    // In the order of TimeBase, whose value is the index.
    constexpr std::array Clocks{CLOCK_MONOTONIC, CLOCK_THREAD_CPUTIME_ID, CLOCK_PROCESS_CPUTIME_ID};
    timespec time{};
    clock_gettime(Clocks[static_cast<std::size_t>(base)], &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Memory::Resident() {
    return StatusMegabytes("VmRSS:");
}

double Memory::PeakResident() {
    return StatusMegabytes("VmHWM:");
}

double Memory::InUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / Kilo / Kilo;
}

} // namespace kelp

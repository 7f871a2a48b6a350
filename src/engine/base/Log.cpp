#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/base/RunState.h"

namespace kelp {
namespace {

constexpr std::size_t MaxKeptFaults = 100;

struct LogState {
    bool enabled = true;
    Event<LogLevel, std::string> onMessage;
};

// Not part of the run: a fault raised while a run shuts down must still reach the test that owns it.
std::vector<std::string>& Faults() {
    static std::vector<std::string> faults;
    return faults;
}

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (IsEnabled()) OnMessage().Raise(level, std::string(text));
}

bool Log::IsEnabled() {
    return RunState::Exists() && PerRun<LogState>().enabled;
}
void Log::SetEnabled(bool enabled) {
    PerRun<LogState>().enabled = enabled;
}
Event<LogLevel, std::string>& Log::OnMessage() {
    return PerRun<LogState>().onMessage;
}

void ReportFault(const std::string& text) {
    std::vector<std::string>& faults = Faults();
    // A fault in a per-frame hook would otherwise be printed sixty times a second.
    if (std::ranges::find(faults, text) != faults.end()) return;
    std::fprintf(stderr, "fault: %s\n", text.c_str());
    // The first ones name the cause, and the latest are those that may still be repeating.
    if (faults.size() == MaxKeptFaults) faults.erase(faults.begin() + MaxKeptFaults / 2);
    faults.push_back(text);
}

std::vector<std::string> TakeFaults() {
    return std::exchange(Faults(), {});
}

} // namespace kelp

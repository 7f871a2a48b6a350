#pragma once

#include <filesystem>

#include "engine/base/Event.h"
#include "engine/base/Json.h"
#include "engine/base/RunState.h"

namespace kelp {

/// Where the stand-ins for analytics, attribution and the social service put what a real one would send away:
/// one JSON object a line, in a file of the data folder. When the file is full its older half is dropped.
class EventJournal : public Tracked {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr std::size_t MaxBytes = 1 << 20;

    static EventJournal& Current() { return PerRun<EventJournal>(); }
    EventJournal();

    /// `arguments` are the call's, in order. The line is written at the end of the frame.
    void Add(const std::string& service, const std::string& call, std::vector<Json> arguments = {});

    /// With each line's object: "time", "service", "call" and "arguments".
    Event<Json> OnEntry;

private:
    void Write();
    void DropOlderHalf() const;

    std::filesystem::path file;
    std::string unwritten;
};

} // namespace kelp

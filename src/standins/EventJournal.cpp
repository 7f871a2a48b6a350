/*
 * Queues one JSON line for each call and appends the queue to a file in the engine's commit phase.
 * Without a data folder the file path stays empty and nothing is queued, but OnEntry is still
 * raised.
 */
#include "standins/EventJournal.h"

#include <fstream>

#include "engine/scene/Engine.h"

namespace kelp {

EventJournal::EventJournal() {
    const std::filesystem::path& folder = Engine::Current().Options().dataFolder;
    if (folder.empty()) return;
    file = folder / FileName;
    Engine::Current().On(Phase::Commit).Subscribe(this, [this] { Write(); });
}

void EventJournal::Add(const std::string& service, const std::string& call, std::vector<Json> arguments) {
    Json entry;
    entry.Set("time", Clock::Now().ToString());
    entry.Set("service", service);
    entry.Set("call", call);
    entry.Set("arguments", Json::Array()).Items() = std::move(arguments);
    if (!file.empty()) unwritten += entry.Dump() + "\n";
    OnEntry.Raise(entry);
}

// A journal that cannot be written is no reason to disturb the game.
void EventJournal::Write() {
    if (unwritten.empty()) return;
    // The exchange empties the queue even when the file cannot be opened, so failed writes do not
    // pile up in memory.
    std::ofstream(file, std::ios::app) << std::exchange(unwritten, {});
    std::error_code error;
    // On an error file_size returns the largest value, which would pass the size test, so the
    // error must be checked too.
    if (std::filesystem::file_size(file, error) > MaxBytes && !error) DropOlderHalf();
}

void EventJournal::DropOlderHalf() const {
    std::ifstream old(file);
    // Keeps the last 524288 bytes, less the line that the cut falls in.
    old.seekg(-static_cast<std::streamoff>(MaxBytes / 2), std::ios::end);
    std::string kept;
    std::getline(old, kept); // the line that was cut
    std::getline(old, kept, '\0');
    std::ofstream(file) << kept;
}

} // namespace kelp

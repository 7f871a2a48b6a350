/*
 * Reads the directions file and answers questions about it from memory. The file's "fail" list
 * seeds a set of service names that SetFails then edits, so a change lasts for the run and never
 * reaches the file.
 */
#include "standins/StandIns.h"

#include <fstream>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Routine.h"

namespace kelp {
namespace {

struct Directions {
    Directions() {
        const std::filesystem::path& folder = Engine::Current().Options().dataFolder;
        std::string text;
        // The '\0' delimiter makes getline take the whole file, line breaks included. Without a
        // folder or a file both members stay empty.
        if (folder.empty() || !std::getline(std::ifstream(folder / StandIns::FileName), text, '\0')) return;
        try {
            document = Json::Parse(text);
        } catch (const DataError& error) {
            ReportFault(Format("{0}: {1}", StandIns::FileName, error.what()));
        }
        for (const Json& service : document["fail"].Items()) failing.insert(service.AsString());
    }

    Json document;
    std::set<std::string> failing;
};

} // namespace

const Json& StandIns::Direction(std::string_view key) {
    return PerRun<Directions>().document[key];
}

bool StandIns::Fails(const std::string& service) {
    return PerRun<Directions>().failing.contains(service);
}

void StandIns::SetFails(const std::string& service, bool fails) {
    if (fails)
        PerRun<Directions>().failing.insert(service);
    else
        PerRun<Directions>().failing.erase(service);
}

void StandIns::Later(Action answer) {
    After(Owner(), Wait::Frame(), std::move(answer));
}

} // namespace kelp

/*
 * Loads sounds by path and shares them within a run: handles to one path point to the same source,
 * so comparing them compares pointers. The first handle for a path loads the score, registers it
 * and has the speaker prepare it; later ones only look it up.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/Score.h"
#include "engine/audio/Speaker.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"

namespace kelp {
namespace {

std::string FileOf(std::string_view path) {
    return "sounds/" + std::string(path) + ".json";
}

} // namespace

struct Sound::Source {
    std::string path;
    Score score;
    float length = 0;
};

struct Sound::Library {
    std::map<std::string, std::shared_ptr<const Source>, std::less<>> byPath;
};

Sound::Sound(std::string_view path) {
    if (path.empty()) return;
    auto& known = PerRun<Library>().byPath;
    if (const auto found = known.find(path); found != known.end()) {
        source = found->second;
        return;
    }
    auto loaded = std::make_shared<Source>();
    loaded->path = path;
    Resources::Load(FileOf(path), loaded->score);
    loaded->length = loaded->score.Length();
    // Registering waits until loading has succeeded, so a path that throws leaves no half-read
    // entry behind. Prepare needs the source set, so it follows.
    source = known[loaded->path] = loaded;
    Speaker::Current().Prepare(*this);
}

std::vector<std::string> Sound::List() {
    return Resources::List("sounds", ".json");
}

void Sound::Read(const DataReader& data) {
    const std::string path = data.Value().IsNull() ? "" : data.String();
    if (!path.empty() && !Resources::Exists(FileOf(path))) data.Fail("no sound \"" + path + "\"");
    *this = Sound(path);
}

std::string Sound::Path() const {
    return source ? source->path : "";
}

float Sound::Length() const {
    return source ? source->length : 0;
}

const Score& Sound::GetScore() const {
    return source->score;
}

KELP_CONTENT_CHECK(Sounds) {
    // Making the handle is the whole check, since it loads the score.
    for (const std::string& path : Sound::List()) Guarded("content", [&] { const Sound loaded(path); });
}

} // namespace kelp

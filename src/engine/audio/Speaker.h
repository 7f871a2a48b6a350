#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/Sound.h"
#include "engine/audio/Voice.h"
#include "engine/base/RunState.h"

namespace kelp {

/// The run's sound device. Until it is opened, as in tools and tests, it synthesises and plays nothing, and only
/// counts what is started. Nothing in the game can tell the difference. Game code uses a SoundSource.
class Speaker {
public:
    static Speaker& Current() { return PerRun<Speaker>(); }
    Speaker();
    ~Speaker();

    /// Call it before the first scene loads. With no usable device it returns false, and the run stays silent.
    bool Open();

    /// Starts synthesising a sound in the background, so that it is ready when it is first played.
    void Prepare(const Sound& sound);
    VoiceId Start(const Sound& sound, VoiceSettings settings);
    void Adjust(VoiceId voice, VoiceSettings settings);
    void Stop(VoiceId voice);

    /// How often each sound has been started in this run, by path.
    const std::map<std::string, int>& Played() const { return played; }
    int TimesPlayed(const std::string& path) const { return played.contains(path) ? played.at(path) : 0; }
    /// The bytes that each sound takes whose samples are ready.
    std::vector<std::size_t> LoadedSizes() const;

private:
    class Output;

    std::unique_ptr<Output> output;
    std::map<std::string, int> played;
    VoiceId lastVoice = 0;
};

} // namespace kelp

/*
 * Connects sounds to the audio device. Opening it creates an output that owns the mixer, the
 * recordings made so far and two synthesis queues; SDL then pulls samples from the mixer through a
 * callback. Counting plays and handing out voice ids happen with or without an output, so callers
 * get the same answers on a silent run.
 */
#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/Mixer.h"
#include "engine/audio/Score.h"
#include "engine/audio/SynthesisQueue.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace kelp {
namespace {

constexpr int channels = 2;
constexpr int bufferSamples = 1024; // 23 ms
// SDL must keep to the format asked for, because Fill treats the stream as an array of Sample.
constexpr int noFormatChanges = 0;

bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, channels, bufferSamples, nullptr, noFormatChanges) == 0) {
        return true;
    }
    // The subsystem was started above, so a failure to open the device has to undo that.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

/// Feeds an opened device from the mixer, and closes it at its end. It is silent while the app is in the background.
class Speaker::Output : public Tracked {
public:
    Output() {
        Engine::Current().OnPause.Subscribe(this, [this](bool paused) { Feed(!paused); });
        Feed(true);
    }

    ~Output() override {
        // The callback is unhooked and the device closed before the members are destroyed, because
        // the callback reads the mixer.
        Feed(false);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::shared_ptr<const Recording> RecordingOf(const Sound& sound) {
        auto& recording = recordings[sound.Path()];
        // The recording is stored before its samples exist, so asking again while it is being made
        // does not order the work twice.
        if (!recording) recording = (sound.GetScore().IsTune() ? tunes : clips).Add(sound);
        return recording;
    }

    Mixer mixer;
    std::map<std::string, std::shared_ptr<const Recording>> recordings;

private:
    void Feed(bool feeding) { Mix_HookMusic(feeding ? Fill : nullptr, &mixer); }

    static void Fill(void* mixer, Uint8* stream, int bytes) {
        // A stereo float sample is 8 bytes, so 8192 bytes ask for 1024 samples.
        static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<Sample*>(stream), bytes / sizeof(Sample)});
    }

    SynthesisQueue clips, tunes; // apart, so that no clip waits for a tune
};

Speaker::Speaker() = default;
Speaker::~Speaker() = default;

bool Speaker::Open() {
    if (output) return true;
    if (!OpenDevice()) {
        Log::Warning("No sound: {0}", SDL_GetError());
        return false;
    }
    output = std::make_unique<Output>();
    return true;
}

void Speaker::Prepare(const Sound& sound) {
    if (output && sound) output->RecordingOf(sound);
}

VoiceId Speaker::Start(const Sound& sound, VoiceSettings settings) {
    if (!sound) return 0;
    ++played[sound.Path()];
    // Counting up before use makes the first id 1, as 0 stands for no voice.
    ++lastVoice;
    if (output) output->mixer.Start(lastVoice, output->RecordingOf(sound), settings);
    return lastVoice;
}

std::vector<std::size_t> Speaker::LoadedSizes() const {
    if (!output) return {};
    std::vector<std::size_t> sizes;
    // Recordings that are not ready are passed over, since a synthesis thread may still be writing
    // their samples.
    for (const auto& [path, recording] : output->recordings)
        if (recording->ready) sizes.push_back(recording->samples.capacity() * sizeof(Sample));
    return sizes;
}

void Speaker::Adjust(VoiceId voice, VoiceSettings settings) {
    if (output) output->mixer.Adjust(voice, settings);
}

void Speaker::Stop(VoiceId voice) {
    if (output) output->mixer.Stop(voice);
}

} // namespace kelp

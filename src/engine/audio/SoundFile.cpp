/*
 * Decodes WAV or Ogg Vorbis bytes into stereo floats at the engine's sample rate. Each decoder
 * lets its library unpack the file into a buffer, held by a unique_ptr so that it is freed even if
 * the conversion throws, and both then share one conversion through SDL.
 */
#include "engine/audio/SoundFile.h"

#include <SDL.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace kelp {
namespace {

constexpr int Stereo = sizeof(Sample) / sizeof(float);

Samples Convert(const void* data, std::size_t bytes, SDL_AudioFormat format, int channels, int rate) {
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format, Uint8(channels), rate, AUDIO_F32SYS, Stereo, sampleRate) < 0)
        throw std::runtime_error(SDL_GetError());
    // The buffer must hold the largest stage of the conversion, not just the input: 16-bit mono
    // grows fourfold as float stereo, before any change of rate.
    const std::size_t room = bytes * conversion.len_mult; // it converts in place
    if (room > std::numeric_limits<int>::max()) throw std::runtime_error("the sound is too long");
    // The extra sample makes up for the division rounding down.
    Samples samples(room / sizeof(Sample) + 1);
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    conversion.len = int(bytes);
    std::copy_n(static_cast<const Uint8*>(data), bytes, conversion.buf);
    if (SDL_ConvertAudio(&conversion) != 0) throw std::runtime_error(SDL_GetError());
    // The converted length can be less than the room reserved, so the rest is cut off.
    samples.resize(conversion.len_cvt / sizeof(Sample));
    samples.shrink_to_fit();
    return samples;
}

Samples DecodeWav(std::string_view bytes) {
    SDL_AudioSpec facts;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE, &facts, &data, &length))
        throw std::runtime_error("it is no WAV file");
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(data, SDL_FreeWAV);
    return Convert(data, length, facts.format, facts.channels, facts.freq);
}

Samples DecodeOgg(std::string_view bytes) {
    int channels = 0, rate = 0;
    short* data = nullptr;
    const int count = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()),
                                               &channels, &rate, &data);
    if (count < 0) throw std::runtime_error("it is no Ogg Vorbis file");
    const std::unique_ptr<short, void (*)(void*)> owned(data, std::free);
    // The count is per channel: 100 stereo instants are 100 * 2 * 2 = 400 bytes.
    return Convert(data, sizeof(short) * count * channels, AUDIO_S16SYS, channels, rate);
}

} // namespace

Samples DecodeSoundFile(std::string_view bytes, AudioType type) {
    return type == AudioType::Wav ? DecodeWav(bytes) : DecodeOgg(bytes);
}

} // namespace kelp

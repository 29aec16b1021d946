/*
 * Sorts sound bytes by their leading tags and brings them to the 44100 Hz, 16-bit stereo form of
 * SoundData. An Ogg file is first opened just to measure it: a long one is copied still encoded, a
 * shorter one goes on to decodeWhole. There a WAV is loaded by SDL and run through its converter,
 * while an Ogg is decoded by SDL_mixer, which needs the mixer device open first. Failures leave as
 * a SoundError that carries the sound's name.
 */
#include "runtime/media/SoundDecoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "runtime/media/MixerDevice.h"
#include "runtime/media/SoundError.h"
#include "runtime/media/VorbisFile.h"

namespace rt {

namespace {

// The size is compared first, so input too short for the tag gives false and memcmp does not read
// past the end.
bool startsWith(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    std::size_t n = std::strlen(tag);
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, tag, n) == 0;
}

SDL_RWops* reader(std::span<const std::uint8_t> bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

SoundError failure(const std::string& name, const std::string& what) {
    return SoundError("sound '" + name + "': " + what);
}

struct WavDeleter {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};
struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

// SDL's one-shot converter; its streaming one loses the last milliseconds when it resamples.
std::vector<Uint8> toMixerFormat(const std::string& name, const SDL_AudioSpec& spec, const Uint8* raw, Uint32 length) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, SoundData::CHANNELS,
                          SoundData::RATE) < 0)
        throw failure(name, std::string("cannot convert WAV samples: ") + SDL_GetError());
    // Converted in place, in a buffer big enough for every step of the conversion.
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), raw, length);
    // Nothing to convert when the WAV is in our format already; the bytes go back as they are.
    if (!cvt.needed) {
        buffer.resize(length);
        return buffer;
    }
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) throw failure(name, std::string("cannot convert WAV samples: ") + SDL_GetError());
    // len_cvt is the size of the result, which can be less than the room reserved through
    // len_mult, so the rest is cut off.
    buffer.resize(static_cast<std::size_t>(cvt.len_cvt));
    return buffer;
}

}  // namespace

std::shared_ptr<const SoundData> SoundDecoder::decode(const std::string& name, std::span<const std::uint8_t> bytes) {
    if (!startsWith(bytes, 0, "OggS")) return decodeWhole(name, bytes);
    VorbisFile file(name, bytes);
    double ms = static_cast<double>(file.frames()) * 1000.0 / file.rate();
    // Compared in time because files differ in rate: 264600 frames at 22050 Hz are 12000 ms, so
    // that file stays encoded.
    if (ms < STREAM_FROM_MS) return decodeWhole(name, bytes);
    auto data = std::make_shared<SoundData>();
    data->name = name;
    data->encoded.assign(bytes.begin(), bytes.end());
    // Counted at our rate, not the file's: those 12000 ms become 529200 frames, which keeps
    // length() right for streamed sounds.
    data->encodedFrames = static_cast<std::size_t>(std::llround(ms * SoundData::RATE / 1000.0));
    return data;
}

std::shared_ptr<const SoundData> SoundDecoder::decodeWhole(const std::string& name, std::span<const std::uint8_t> bytes) {
    // RIFF also wraps other kinds of content, so the form type at byte 8 has to match as well.
    if (startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE")) return decodeWav(name, bytes);
    if (startsWith(bytes, 0, "OggS")) return decodeOgg(name, bytes);
    throw failure(name, "not WAV or OGG data (" + std::to_string(bytes.size()) + " bytes)");
}

std::shared_ptr<SoundData> SoundDecoder::decodeWav(const std::string& name, std::span<const std::uint8_t> bytes) {
    SDL_AudioSpec spec;
    Uint8* raw = nullptr;
    Uint32 rawLength = 0;
    if (!SDL_LoadWAV_RW(reader(bytes), 1, &spec, &raw, &rawLength))
        throw failure(name, std::string("bad WAV data: ") + SDL_GetError());
    // Owns SDL's buffer from here on, so it is freed even when the conversion throws.
    std::unique_ptr<Uint8, WavDeleter> wav(raw);
    std::vector<Uint8> converted = toMixerFormat(name, spec, raw, rawLength);

    auto data = std::make_shared<SoundData>();
    data->name = name;
    // Rounded down to whole stereo frames: 10 bytes are 5 samples, of which 4 are kept, so left
    // and right stay paired.
    data->samples.resize(converted.size() / sizeof(std::int16_t) / SoundData::CHANNELS * SoundData::CHANNELS);
    std::memcpy(data->samples.data(), converted.data(), data->samples.size() * sizeof(std::int16_t));
    return data;
}

std::shared_ptr<SoundData> SoundDecoder::decodeOgg(const std::string& name, std::span<const std::uint8_t> bytes) {
    auto& device = MixerDevice::instance();
    // Must come before the load, since SDL_mixer converts a chunk to the format of the open
    // device.
    if (!device.openForDecoding()) throw failure(name, "no OGG decoder available: " + device.error());
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk(Mix_LoadWAV_RW(reader(bytes), 1));
    if (!chunk) throw failure(name, std::string("bad OGG data: ") + Mix_GetError());

    // The device was opened in our format, so the chunk holds our samples already.
    auto data = std::make_shared<SoundData>();
    data->name = name;
    std::size_t count = chunk->alen / sizeof(std::int16_t) / SoundData::CHANNELS * SoundData::CHANNELS;
    data->samples.resize(count);
    std::memcpy(data->samples.data(), chunk->abuf, count * sizeof(std::int16_t));
    return data;
}

}  // namespace rt

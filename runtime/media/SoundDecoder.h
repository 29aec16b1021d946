#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "runtime/media/SoundData.h"

namespace rt {

// Turns the bytes of a WAV or OGG file into samples in the mixer's format. Throws SoundError,
// naming the sound, for anything else or for damaged data.
class SoundDecoder {
public:
    // An OGG file playing STREAM_FROM_MS or longer (a music) is kept encoded, to be decoded while
    // it plays; everything else is decoded now.
    static std::shared_ptr<const SoundData> decode(const std::string& name, std::span<const std::uint8_t> bytes);
    // Decoded now, whatever its length.
    static std::shared_ptr<const SoundData> decodeWhole(const std::string& name, std::span<const std::uint8_t> bytes);

    static constexpr double STREAM_FROM_MS = 10000;

private:
    static std::shared_ptr<SoundData> decodeWav(const std::string& name, std::span<const std::uint8_t> bytes);
    static std::shared_ptr<SoundData> decodeOgg(const std::string& name, std::span<const std::uint8_t> bytes);
};

}  // namespace rt

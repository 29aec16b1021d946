#pragma once
// A sound's samples: every sound of the program is held in one sample format, the one the mixer
// is opened with, so playing never converts and any two sounds mix directly. A long sound (a
// music) is kept as its Ogg Vorbis file instead and decoded piece by piece while it plays, so
// that loading it costs neither the time of decoding it nor the memory of its samples.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

struct SoundData {
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;

    std::string name;
    // Signed 16-bit samples in the machine's byte order, channels interleaved; empty when streamed.
    std::vector<std::int16_t> samples;
    // The Ogg Vorbis file of a streamed sound, and how many frames it plays at our rate.
    std::vector<std::uint8_t> encoded;
    std::size_t encodedFrames = 0;

    bool streamed() const { return !encoded.empty(); }
    std::size_t frames() const { return streamed() ? encodedFrames : samples.size() / CHANNELS; }
    // Milliseconds of one play.
    double length() const { return static_cast<double>(frames()) * 1000.0 / RATE; }
};

}  // namespace rt

#pragma once
// Decoded sound: every sound of the program is held in one sample format, the one the mixer is
// opened with, so playing never converts and any two sounds mix directly.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

struct SoundData {
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;

    std::string name;
    // Signed 16-bit samples in the machine's byte order, channels interleaved.
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return samples.size() / CHANNELS; }
    // Milliseconds of one play.
    double length() const { return static_cast<double>(frames()) * 1000.0 / RATE; }
};

}  // namespace rt

#pragma once
// Rendered sound before it is encoded: stereo frames at the game's mixing rate, interleaved
// left and right, in -1..1.
#include <cstddef>
#include <vector>

#include "runtime/media/SoundData.h"

namespace soundrender {

struct Samples {
    static constexpr int RATE = rt::SoundData::RATE;
    std::vector<float> interleaved;
    std::size_t frames() const { return interleaved.size() / 2; }
};

}  // namespace soundrender

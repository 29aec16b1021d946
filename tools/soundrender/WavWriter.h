#pragma once
// Writes samples as a WAV file of 16-bit PCM: how effects and voice cues are embedded. They are
// short, so their bytes cost little, and a content file's load copies them instead of decoding
// them (Vorbis decoding costs more per second of sound than the old synthesis did). A sound the
// same on both sides is written as one channel, half the bytes.
#include <cstdint>
#include <vector>

#include "tools/soundrender/Samples.h"

namespace soundrender {

std::vector<std::uint8_t> encodeWav(const Samples& samples);

}  // namespace soundrender

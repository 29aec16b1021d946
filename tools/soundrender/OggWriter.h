#pragma once
// Encodes samples as Ogg Vorbis with fixed settings (quality, stream serial number, comments),
// so the same samples always give the same bytes.
#include <cstdint>
#include <vector>

#include "tools/soundrender/Samples.h"

namespace soundrender {

std::vector<std::uint8_t> encodeOggVorbis(const Samples& samples);

}  // namespace soundrender

/*
 * Sizes are worked out before anything is written, so the 44-byte header and then the samples are
 * appended in one pass.
 */
#include "tools/soundrender/WavWriter.h"

#include <algorithm>
#include <cmath>

namespace soundrender {

namespace {

// Lowest byte first, as RIFF requires on any host: 0x0102 in 2 bytes becomes 02 01.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void text(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<std::uint8_t> encodeWav(const Samples& samples) {
    const auto& s = samples.interleaved;
    bool same = true;
    // Stops at the first pair that differs; empty input counts as same, giving one channel and no
    // data.
    for (std::size_t i = 0; same && i + 1 < s.size(); i += 2) same = s[i] == s[i + 1];
    std::uint32_t channels = same ? 1 : 2;
    auto data = static_cast<std::uint32_t>(samples.frames() * channels * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + data);
    text(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
    put(out, 36 + data, 4);
    text(out, "WAVE");
    text(out, "fmt ");
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, channels, 2);
    put(out, Samples::RATE, 4);
    put(out, Samples::RATE * channels * 2, 4);
    put(out, channels * 2, 2);
    put(out, 16, 2);
    text(out, "data");
    put(out, data, 4);
    // One channel steps by 2, taking only the left samples; two channels step by 1.
    for (std::size_t i = 0; i < s.size(); i += 2 / channels) {
        // Clamping first keeps 1.5 at 32767 instead of wrapping negative.
        long v = std::lround(std::clamp(s[i], -1.0f, 1.0f) * 32767);
        put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFF, 2);
    }
    return out;
}

}  // namespace soundrender

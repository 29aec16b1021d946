#pragma once
// How loud a sound is: its loudest 100 ms as RMS (the momentary loudness a listener hears
// of an effect, and of a music at its fullest), and its highest sample, both in dBFS.
#include <cstddef>
#include <cstdint>
#include <span>

#include "tools/soundrender/SoundKind.h"

namespace soundrender {

struct Level {
    double loudness = -200;  // dBFS
    double peak = -200;      // dBFS
};

// Interleaved stereo at the game's rate, in -1..1 or as 16-bit samples.
Level measureLevel(std::span<const float> interleaved);
Level measureLevel(std::span<const std::int16_t> interleaved);

// Brings a sound to its kind's loudness. Peaks that would pass the kind's ceiling are rounded
// off below it (a soft knee from 60 % of the ceiling), so a sharp knock reaches the loudness of
// the other effects without clipping.
void bringToLevel(std::span<float> interleaved, SoundKind kind);

}  // namespace soundrender

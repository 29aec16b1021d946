#pragma once
// Plays a score on a General MIDI SoundFont with FluidSynth, faster than real time, into samples.
// Every note starts on its exact frame; nothing random takes part (one synthesis thread, no
// chorus, the reverb's fixed settings), so a score always gives the same samples.
#include <string>

#include "tools/soundrender/Samples.h"
#include "tools/soundrender/Score.h"

namespace soundrender {

// A loop is rendered one loop long, the notes still ringing at its end added onto its beginning,
// so that played round it joins without a seam. Anything else ends when its last note has died
// away. Throws std::runtime_error when the SoundFont cannot be read.
Samples renderScore(const Score& score, const std::string& soundFont);

}  // namespace soundrender

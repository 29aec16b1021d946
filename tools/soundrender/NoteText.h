#pragma once
// Notes written as text, one token each, played one after another:
//
//   "C5/1 E5/0.5 G5/0.5 | r/1 C4+E4+G4/2@60 42/0.25"
//
// PITCHES/BEATS[@VELOCITY]: a note name (C4 is middle C, A4 440 Hz; sharps "#", flats "b"), a
// MIDI key number (for drums), several joined by "+" to sound together, or "r" for a rest; its
// length in beats; its velocity 1..127 (default 80). Bar lines "|" are for the reader.
#include <string>
#include <string_view>
#include <vector>

#include "tools/soundrender/Score.h"

namespace soundrender {

// Notes from `start` (beats) on. Throws std::invalid_argument naming the token.
std::vector<ScoreNote> readNoteText(std::string_view text, double start = 0);

// MIDI key of a note name ("C4" -> 60), or -1 when it is not one.
int noteNameKey(std::string_view name);

}  // namespace soundrender

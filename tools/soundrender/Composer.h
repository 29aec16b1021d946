#pragma once
// Writes a piece of music from its plan: a key, a tempo's meter, sections of chords given as
// Roman numerals of the key, the order of the sections, and an instrument and a pattern for each
// voice. The melody is made up phrase by phrase from a fixed seed (chord tones on the strong
// beats, steps between them, the rhythm of a phrase's first bar coming back in its third, a
// cadence at each phrase's end), so the same plan always gives the same notes.
//
//   "piece": {
//     "key": "F4", "meter": 4, "seed": 11,
//     "sections": {"A": "I V vi IV | I IV V I", "B": "IV I ii V | IV I V-V7 I"},
//     "form": "A B A2 B2",                   A2: A's chords, its first phrase, new later phrases
//     "melody": {"instrument": "marimba", "volume": 0.9, "sections": {"B": "glockenspiel"}},
//     "accompaniment": {"instrument": "acoustic guitar (nylon)", "pattern": "arpeggio"},
//     "bass": {"instrument": "pizzicato strings", "pattern": "root-fifth"},
//     "percussion": {"pattern": "shaker", "volume": 0.5}}
//
// A bar holds one chord, or two joined by "-"; "|" marks phrases for the reader. Patterns:
// accompaniment arpeggio | strum | block | waltz; bass root-fifth | walking | root;
// percussion shaker | woodblock | brush.
#include <nlohmann/json_fwd.hpp>

#include "tools/soundrender/Score.h"

namespace soundrender {

// Adds the piece's parts to `score` and sets its length (whole bars). Throws
// std::invalid_argument naming the field.
void composePiece(const nlohmann::json& piece, Score& score);

}  // namespace soundrender

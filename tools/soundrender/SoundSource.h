#pragma once
// The text a sound is authored in, beside the art that uses it (art/sounds/<symbol>.json):
//
//   {"kind": "effect",                       music | effect | voice: sets its loudness
//    "tempo": 120,                           beats per minute (default 120)
//    "length": 2,                            beats after which it fades out and ends (default: rings out)
//    "tracks": [{"instrument": "xylophone",  a General MIDI instrument, or "drums"
//                "volume": 0.9, "pan": 0,    0..1, -1..1
//                "start": 0,                 beats before its first note
//                "notes": "C6/0.25 G6/0.5"}],   see NoteText.h
//    "noise": {...}}                         shaped noise: a synthesis recipe (runtime/media/SoundRecipe.h)
//
// A music is a "piece" (see Composer.h) instead of tracks, and loops: {"kind": "music",
// "tempo": 84, "piece": {...}}. Comments (//) are allowed.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "tools/soundrender/Score.h"

namespace soundrender {

// Throws std::invalid_argument naming `name` and the field.
Score readSoundSource(const std::string& name, std::string_view text);

}  // namespace soundrender

#pragma once
// A sound as the renderer plays it: parts of timed notes, each on a General MIDI instrument, and
// optional shaped noise, with the kind that sets its loudness. Read from the text of a sound
// source (see SoundSource.h); times are in beats of the score's tempo.
#include <optional>
#include <string>
#include <vector>

#include "runtime/media/SoundRecipe.h"
#include "tools/soundrender/SoundKind.h"

namespace soundrender {

struct ScoreNote {
    double start = 0;   // beats
    double length = 0;  // beats
    int key = 60;       // MIDI key number (drums: the General MIDI percussion key)
    int velocity = 80;  // 1..127
};

struct ProgramChange {
    double at = 0;  // beats
    int program = 0;
};

struct Part {
    bool drums = false;
    int program = 0;   // melodic parts; drums use the standard kit
    double volume = 1;  // 0..1
    double pan = 0;     // -1 left .. 1 right
    std::vector<ProgramChange> changes;  // later instruments of the part, in time order
    std::vector<ScoreNote> notes;
};

struct Score {
    SoundKind kind = SoundKind::EFFECT;
    double tempo = 120;  // beats per minute
    // A loop repeats after `length` beats; its last notes ring on into its beginning.
    bool loop = false;
    double length = 0;  // beats: the loop's length, or the end of the last note
    // When set (beats), the sound is cut there, fading out over its last part, however long its
    // notes would ring: a click must not linger.
    double cut = 0;
    bool reverb = false;
    std::vector<Part> parts;
    std::optional<rt::SoundRecipe> noise;  // shaped noise, played from the start

    double seconds(double beats) const { return beats * 60.0 / tempo; }
};

}  // namespace soundrender

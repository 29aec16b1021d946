#pragma once
// A sound written as text: tracks of notes played with a waveform and an envelope, mixed and
// rendered to samples when the sound is loaded.
//
//   { "tracks": [ { "waveform": "square",           sine | square | triangle | sawtooth | noise
//                   "volume": 0.5,                   peak level of the track, 0..1 (default 1)
//                   "envelope": { "attack": 5,       ms from silence to full level (default 2)
//                                 "decay": 40,       ms from full to sustain level (default 0)
//                                 "sustain": 0.7,    level held after the decay, 0..1 (default 1)
//                                 "release": 30 },   ms of fade at the end of each note (default 2)
//                   "notes": [ { "pitch": "C5", "duration": 120 },
//                              { "rest": 40 },
//                              { "pitch": 880, "to": "A4", "duration": 200, "velocity": 0.5 } ] } ] }
//
// A pitch is a note name (C4, F#5, Bb3; A4 is 440 Hz) or a frequency in Hz; "to" glides to a
// second pitch over the note. Tracks play together; the sound lasts as long as its longest track.
// A recipe of one track may leave out "tracks" and give the track's fields at the top.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "runtime/media/SoundData.h"

namespace rt {

class SoundRecipe {
public:
    // Throw SoundError naming the JSON position (a JSON pointer, or line and column for text).
    static SoundRecipe parse(const nlohmann::json& recipe);
    static SoundRecipe parseText(std::string_view text);

    // Milliseconds.
    double length() const;
    std::shared_ptr<const SoundData> render(const std::string& name) const;

    // The longest sound a recipe may describe, so that a slip of the pen cannot eat the memory.
    static constexpr double MAX_LENGTH = 10 * 60 * 1000;

    enum class Waveform { SINE, SQUARE, TRIANGLE, SAWTOOTH, NOISE };
    struct Envelope {
        double attack = 2, decay = 0, sustain = 1, release = 2;
        double gain(double t, double duration) const;
    };
    struct Note {
        bool rest = false;
        double from = 0, to = 0;  // Hz
        double duration = 0;      // ms
        double velocity = 1;
    };
    struct Track {
        Waveform waveform = Waveform::SINE;
        double volume = 1;
        Envelope envelope;
        std::vector<Note> notes;
        double length() const;
    };

private:
    static void renderTrack(const Track& track, std::vector<float>& mix);
    std::vector<Track> tracks_;
};

}  // namespace rt

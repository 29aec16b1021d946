/*
 * Checks a JSON recipe field by field, then synthesizes its notes into 16-bit stereo samples. The
 * reading functions hand a JSON pointer down from recipe to track to note, so a fault is reported
 * at its place, and values out of range are refused rather than clamped. Rendering adds the tracks
 * into one mono float buffer, with an Oscillator giving the wave and the Envelope its loudness,
 * then clips the sum and copies it to both channels. It relies on what parsing has checked, such
 * as durations above 0.
 */
#include "runtime/media/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "runtime/media/SoundError.h"

namespace rt {

using nlohmann::json;
using Waveform = SoundRecipe::Waveform;

namespace {

constexpr double MAX_FREQUENCY = 20000;
const std::pair<const char*, Waveform> WAVEFORMS[] = {{"sine", Waveform::SINE},
                                                      {"square", Waveform::SQUARE},
                                                      {"triangle", Waveform::TRIANGLE},
                                                      {"sawtooth", Waveform::SAWTOOTH},
                                                      {"noise", Waveform::NOISE}};

std::string str(double x) {
    std::ostringstream out;
    out << x;
    return out.str();
}

// An empty path means the whole recipe: the message shows it as "/", while the SoundError keeps
// the empty pointer.
[[noreturn]] void fail(const std::string& path, const std::string& what) {
    throw SoundError("sound recipe at " + (path.empty() ? std::string("/") : path) + ": " + what, path, what);
}

// Unknown fields are errors, so a misspelt "atack" is reported instead of silently leaving the
// default in force.
void checkFields(const json& j, const std::string& path, std::initializer_list<const char*> known) {
    if (!j.is_object()) fail(path, "must be an object");
    for (auto field = j.begin(); field != j.end(); ++field) {
        const std::string& key = field.key();
        if (std::any_of(known.begin(), known.end(), [&key](const char* k) { return key == k; })) continue;
        std::string list;
        for (const char* k : known) list += (list.empty() ? "" : ", ") + std::string(k);
        fail(path, "unknown field '" + key + "' (known: " + list + ")");
    }
}

double number(const json& j, const char* key, const std::string& path, double lo, double hi) {
    const json& v = j.at(key);
    if (!v.is_number()) fail(path + "/" + key, "must be a number");
    double x = v.get<double>();
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(x >= lo && x <= hi)) fail(path + "/" + key, "must be between " + str(lo) + " and " + str(hi) + ", got " + str(x));
    return x;
}

double optionalNumber(const json& j, const char* key, const std::string& path, double lo, double hi, double fallback) {
    return j.contains(key) ? number(j, key, path, lo, hi) : fallback;
}

double duration(const json& j, const char* key, const std::string& path) {
    // A missing duration is reported at the object that lacks it, a bad one at the field itself.
    if (!j.contains(key)) fail(path, std::string("needs a \"") + key + "\" in milliseconds");
    double ms = number(j, key, path, 0, SoundRecipe::MAX_LENGTH);
    // Zero passes the range check above, but renderTrack divides by the duration of a note.
    if (ms == 0) fail(path + "/" + key, "must be longer than 0 ms");
    return ms;
}

double pitch(const json& v, const std::string& path) {
    if (v.is_number()) {
        double hz = v.get<double>();
        if (!(hz > 0 && hz <= MAX_FREQUENCY)) fail(path, "a frequency must be above 0 and at most 20000 Hz, got " + str(hz));
        return hz;
    }
    static const std::regex noteName("([A-G])([#b]?)(-?[0-9])");
    static const int stepsFromC[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    std::smatch m;
    std::string text = v.is_string() ? v.get<std::string>() : v.dump();
    if (!v.is_string() || !std::regex_match(text, m, noteName))
        fail(path, "unknown pitch " + v.dump() + " (use a note name such as \"C4\", \"F#5\", \"Bb3\", or a frequency in Hz)");
    // The table is indexed from A, while octaves begin at C. For "Bb3", B gives 11 and the flat
    // makes it 10; the next line gives (3 + 1) * 12 + 10 = 58, which is 11 semitones below A4
    // (69), about 233.1 Hz. "Cb4" gives -1 here and so lands on 59, the same as "B3".
    int semitone = stepsFromC[m[1].str()[0] - 'A'] + (m[2] == "#" ? 1 : m[2] == "b" ? -1 : 0);
    int midi = (std::stoi(m[3].str()) + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

SoundRecipe::Note readNote(const json& j, const std::string& path) {
    SoundRecipe::Note note;
    // The key "rest" decides the kind of note; a pitch or velocity beside it is then refused as
    // unknown.
    if (j.is_object() && j.contains("rest")) {
        checkFields(j, path, {"rest"});
        note.rest = true;
        note.duration = duration(j, "rest", path);
        return note;
    }
    checkFields(j, path, {"pitch", "to", "duration", "velocity"});
    if (!j.contains("pitch")) fail(path, "needs a \"pitch\" (or is a {\"rest\": ms})");
    note.from = pitch(j["pitch"], path + "/pitch");
    // Without "to" both ends are equal, so the glide in renderTrack comes out as 0.
    note.to = j.contains("to") ? pitch(j["to"], path + "/to") : note.from;
    note.duration = duration(j, "duration", path);
    note.velocity = optionalNumber(j, "velocity", path, 0, 1, 1);
    return note;
}

SoundRecipe::Envelope readEnvelope(const json& j, const std::string& path) {
    SoundRecipe::Envelope e;
    if (!j.contains("envelope")) return e;
    const json& env = j["envelope"];
    std::string at = path + "/envelope";
    checkFields(env, at, {"attack", "decay", "sustain", "release"});
    // A field left out keeps the default of the Envelope struct, passed here as the fallback.
    e.attack = optionalNumber(env, "attack", at, 0, SoundRecipe::MAX_LENGTH, e.attack);
    e.decay = optionalNumber(env, "decay", at, 0, SoundRecipe::MAX_LENGTH, e.decay);
    e.sustain = optionalNumber(env, "sustain", at, 0, 1, e.sustain);
    e.release = optionalNumber(env, "release", at, 0, SoundRecipe::MAX_LENGTH, e.release);
    return e;
}

Waveform readWaveform(const json& j, const std::string& path) {
    if (!j.contains("waveform")) return Waveform::SINE;
    const json& v = j["waveform"];
    // The type is tested first because get<std::string> on another type throws the JSON library's
    // own error, not a SoundError.
    for (const auto& [name, form] : WAVEFORMS)
        if (v.is_string() && v.get<std::string>() == name) return form;
    fail(path + "/waveform", "unknown waveform " + v.dump() + " (known: sine, square, triangle, sawtooth, noise)");
}

SoundRecipe::Track readTrack(const json& j, const std::string& path) {
    checkFields(j, path, {"waveform", "volume", "envelope", "notes"});
    SoundRecipe::Track track;
    track.waveform = readWaveform(j, path);
    track.volume = optionalNumber(j, "volume", path, 0, 1, 1);
    track.envelope = readEnvelope(j, path);
    // The contains test has to come first: operator[] on a const json must not be given a missing
    // key.
    if (!j.contains("notes") || !j["notes"].is_array() || j["notes"].empty())
        fail(path + "/notes", "needs a non-empty list of notes");
    const json& notes = j["notes"];
    for (std::size_t i = 0; i < notes.size(); ++i) track.notes.push_back(readNote(notes[i], path + "/notes/" + std::to_string(i)));
    return track;
}

// Rounds to the nearest frame: 10 ms are 441 frames.
std::size_t frameAt(double ms) { return static_cast<std::size_t>(std::llround(ms * SoundData::RATE / 1000.0)); }

// One voice of a track; its phase is the position within the current cycle, 0 to 1.
class Oscillator {
public:
    // The generator is held by reference and must outlive the oscillator.
    Oscillator(Waveform form, std::minstd_rand& random) : form_(form), random_(random) {}

    // `step` is the frequency over the sample rate: the part of a cycle one frame advances.
    double next(double step) {
        // Read before the phase moves, so a note starts at phase 0.
        double v = value(phase_);
        phase_ += step;
        if (phase_ >= 1) {
            // Keeps the fraction: 0.9 + 0.25 = 1.15 goes on at 0.15, so the pitch does not drift.
            phase_ -= std::floor(phase_);
            newCycle_ = true;
        }
        return v;
    }

private:
    // Maps a phase to a level from -1 to 1. At phase 0 the sine is at 0, the square at 1, and the
    // triangle and sawtooth at -1; the triangle peaks at 0.5.
    double value(double p) {
        switch (form_) {
            case Waveform::SINE: return std::sin(2 * std::numbers::pi * p);
            case Waveform::SQUARE: return p < 0.5 ? 1 : -1;
            case Waveform::TRIANGLE: return 1 - 4 * std::abs(p - 0.5);
            case Waveform::SAWTOOTH: return 2 * p - 1;
            case Waveform::NOISE: return noise();
        }
        return 0;
    }
    // A new random level once per cycle, so the pitch colours the noise.
    double noise() {
        if (newCycle_) {
            newCycle_ = false;
            // At 441 Hz a step is 0.01, so one level is held for about 100 frames.
            held_ = std::uniform_real_distribution<double>(-1, 1)(random_);
        }
        return held_;
    }

    Waveform form_;
    std::minstd_rand& random_;
    double phase_ = 0;
    bool newCycle_ = true;
    double held_ = 0;
};

}  // namespace

// Attack, decay and sustain give a level, and the release scales it down near the end, even if the
// note is still in its attack. With sustain 0.7 and release 30, a 100 ms note at t = 85 has 15 ms
// left and gets 0.7 * 15 / 30 = 0.35. An attack or decay of 0 skips its branch, so it is not
// divided by.
double SoundRecipe::Envelope::gain(double t, double length) const {
    double g = t < attack ? t / attack : t < attack + decay ? 1 - (1 - sustain) * (t - attack) / decay : sustain;
    double tail = length - t;
    return tail < release ? g * tail / release : g;
}

double SoundRecipe::Track::length() const {
    double ms = 0;
    for (const Note& n : notes) ms += n.duration;
    return ms;
}

SoundRecipe SoundRecipe::parse(const json& recipe) {
    if (!recipe.is_object()) fail("", "a recipe must be an object");
    SoundRecipe r;
    if (recipe.contains("tracks")) {
        // Once "tracks" is present, track fields such as "volume" are refused at the top level.
        checkFields(recipe, "", {"tracks"});
        const json& tracks = recipe["tracks"];
        if (!tracks.is_array() || tracks.empty()) fail("/tracks", "needs a non-empty list of tracks");
        for (std::size_t i = 0; i < tracks.size(); ++i) r.tracks_.push_back(readTrack(tracks[i], "/tracks/" + std::to_string(i)));
    } else {
        r.tracks_.push_back(readTrack(recipe, ""));
    }
    // Single durations were checked, but their sum was not: two notes of 400000 ms pass one by one
    // and are refused here, before render sizes a buffer by the length.
    if (r.length() > MAX_LENGTH)
        fail("", "lasts " + str(r.length()) + " ms; a recipe may last at most " + str(MAX_LENGTH) + " ms");
    return r;
}

SoundRecipe SoundRecipe::parseText(std::string_view text) {
    json recipe;
    try {
        recipe = json::parse(text);
    } catch (const json::parse_error& e) {
        // A syntax error has no place in a parsed recipe, so pointer() and problem() stay empty
        // and the library's message tells the position.
        throw SoundError(std::string("sound recipe: ") + e.what());
    }
    return parse(recipe);
}

double SoundRecipe::length() const {
    double ms = 0;
    for (const Track& t : tracks_) ms = std::max(ms, t.length());
    return ms;
}

std::shared_ptr<const SoundData> SoundRecipe::render(const std::string& name) const {
    // Floats leave headroom while tracks add up; two at 0.8 may reach 1.6 and are clipped once,
    // after the last track.
    std::vector<float> mix(frameAt(length()), 0.0f);
    for (const Track& t : tracks_) renderTrack(t, mix);
    auto data = std::make_shared<SoundData>();
    data->name = name;
    data->samples.resize(mix.size() * SoundData::CHANNELS);
    // Plain pointers: this loop runs for every frame of every recipe sound a content file loads.
    const float* in = mix.data();
    std::int16_t* out = data->samples.data();
    for (std::size_t i = 0; i < mix.size(); ++i) {
        float s = in[i] > 1 ? 1 : in[i] < -1 ? -1 : in[i];  // loud mixes clip instead of wrapping
        // Scaling by 32767 keeps both extremes within 16 bits: -1 becomes -32767.
        auto v = static_cast<std::int16_t>(std::lround(s * 32767));
        for (int c = 0; c < SoundData::CHANNELS; ++c) *out++ = v;
    }
    return data;
}

void SoundRecipe::renderTrack(const Track& track, std::vector<float>& mix) {
    std::minstd_rand random(1);  // fixed seed: a recipe renders the same samples every time
    constexpr double MS_PER_FRAME = 1000.0 / SoundData::RATE;
    double start = 0;
    for (const Note& note : track.notes) {
        // Both ends are rounded from the running time in ms, so rounding errors do not pile up and
        // a note begins where the last one ended: notes of 120 and 200 ms take frames 0 to 5292
        // and 5292 to 14112.
        std::size_t first = frameAt(start);
        std::size_t last = std::min(frameAt(start + note.duration), mix.size());
        start += note.duration;
        if (note.rest) continue;
        // A new oscillator restarts the wave for each note, but the generator is the track's, so
        // noise notes differ from one another.
        Oscillator osc(track.waveform, random);
        double step = note.from / SoundData::RATE;
        // The change of step per frame. From 880 to 440 Hz over 200 ms, the step falls evenly from
        // about 0.02 to 0.01 across 8820 frames.
        double glide = (note.to - note.from) / SoundData::RATE / (note.duration / MS_PER_FRAME);
        double level = note.velocity * track.volume;
        float* out = mix.data();
        for (std::size_t i = first; i < last; ++i, step += glide) {
            double gain = track.envelope.gain(static_cast<double>(i - first) * MS_PER_FRAME, note.duration);
            // Added, not assigned, because earlier tracks may have written to the same frames.
            out[i] += static_cast<float>(osc.next(step) * gain * level);
        }
    }
}

}  // namespace rt

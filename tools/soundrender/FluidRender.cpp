/*
 * Turns a score into stereo float samples by playing it as a time-sorted event list on a
 * FluidSynth synthesizer. Each part gets a MIDI channel, its notes and instrument changes become
 * events on frames, and the synth renders just the gap up to the next event before that event is
 * sent. Shaped noise is mixed in after the synth, then the result is either folded into a loop or
 * trimmed and faded. The SoundFont must load before the channels are set up, and trimming comes
 * last because its threshold depends on the final peak.
 */
#include "tools/soundrender/FluidRender.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "tools/soundrender/GeneralMidi.h"

namespace soundrender {

namespace {

// How long the last notes of a sound may ring after they are let go.
constexpr double TAIL_SECONDS = 3;
// A sound's end is cut where it has died away this far below its peak: its last whisper costs
// decoding time when its level loads and is not heard over the game.
constexpr double DIED_AWAY_DB = 45;
constexpr std::size_t FADE_FRAMES = Samples::RATE / 20;  // 50 ms, so the cut tail dies away
constexpr std::size_t CUT_FADE_FRAMES = Samples::RATE * 3 / 10;  // a cut ring fades for up to 300 ms

struct SettingsDeleter {
    void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};
struct SynthDeleter {
    void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};

// A MIDI message at an absolute frame. For PROGRAM the key holds the program number, and velocity
// matters for NOTE_ON alone.
struct Event {
    long frame;
    int order;  // at one frame: instruments first, then releases, then new notes
    int channel, key, velocity;
    bool operator<(const Event& o) const { return frame != o.frame ? frame < o.frame : order < o.order; }
};
// The values are the sort order within one frame. A release comes before a new note, so a key
// struck again the moment it ends is not silenced by its own earlier note-off.
enum { PROGRAM = 0, NOTE_OFF = 1, NOTE_ON = 2 };

void quietLogs() {
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
}

// These must be in place before the synth is created, since it takes its sample rate and core
// count from them then.
std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(bool reverb) {
    std::unique_ptr<fluid_settings_t, SettingsDeleter> s(new_fluid_settings());
    fluid_settings_setnum(s.get(), "synth.sample-rate", Samples::RATE);
    fluid_settings_setint(s.get(), "synth.cpu-cores", 1);
    fluid_settings_setint(s.get(), "synth.polyphony", 256);
    fluid_settings_setint(s.get(), "synth.chorus.active", 0);
    fluid_settings_setint(s.get(), "synth.reverb.active", reverb ? 1 : 0);
    fluid_settings_setnum(s.get(), "synth.reverb.room-size", 0.6);
    fluid_settings_setnum(s.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(s.get(), "synth.reverb.width", 1.0);
    fluid_settings_setnum(s.get(), "synth.reverb.level", 0.7);
    fluid_settings_setnum(s.get(), "synth.gain", 0.4);
    fluid_settings_setint(s.get(), "synth.dynamic-sample-loading", 1);
    return s;
}

// Channel of each part: in order, leaving out the drum channel, which every drum part shares.
std::vector<int> channels(const Score& score) {
    std::vector<int> list;
    int next = 0;
    for (const Part& p : score.parts) {
        if (p.drums) {
            list.push_back(DRUM_CHANNEL);
            continue;
        }
        // Melodic parts get 0 to 8, then 10 to 15. The tenth one takes channel 10, and a sixteenth
        // would need 16, which is refused.
        if (next == DRUM_CHANNEL) ++next;
        if (next > 15) throw std::invalid_argument("a sound may have at most 15 instrument tracks");
        list.push_back(next++);
    }
    return list;
}

// Beats to the nearest frame: at 120 beats per minute, beat 3 is 1.5 s, so frame 1.5 * RATE.
long frameAt(const Score& score, double beats) { return std::lround(score.seconds(beats) * Samples::RATE); }

std::vector<Event> events(const Score& score, const std::vector<int>& channel) {
    std::vector<Event> list;
    for (std::size_t i = 0; i < score.parts.size(); ++i) {
        const Part& p = score.parts[i];
        int c = channel[i];
        for (const ProgramChange& change : p.changes) list.push_back({frameAt(score, change.at), PROGRAM, c, change.program, 0});
        for (const ScoreNote& n : p.notes) {
            list.push_back({frameAt(score, n.start), NOTE_ON, c, n.key, n.velocity});
            list.push_back({frameAt(score, n.start + n.length), NOTE_OFF, c, n.key, 0});
        }
    }
    // Stable, so events that tie on frame and order keep the order of the score.
    std::stable_sort(list.begin(), list.end());
    return list;
}

void setUp(fluid_synth_t* synth, const Score& score, const std::vector<int>& channel) {
    for (std::size_t i = 0; i < score.parts.size(); ++i) {
        const Part& p = score.parts[i];
        int c = channel[i];
        if (!p.drums) fluid_synth_program_change(synth, c, p.program);
        // Controller 7 is the channel volume and 10 its pan: a volume of 0.5 gives 64, and pan -1,
        // 0 and 1 give 1, 64 and 127.
        fluid_synth_cc(synth, c, 7, static_cast<int>(std::lround(p.volume * 127)));
        fluid_synth_cc(synth, c, 10, std::clamp(static_cast<int>(std::lround(64 + p.pan * 63)), 0, 127));
    }
    for (int c = 0; c < 16; ++c) fluid_synth_cc(synth, c, 91, score.reverb ? 64 : 0);
}

void play(fluid_synth_t* synth, const Event& e) {
    if (e.order == PROGRAM) fluid_synth_program_change(synth, e.channel, e.key);
    else if (e.order == NOTE_ON) fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
    else fluid_synth_noteoff(synth, e.channel, e.key);
}

// Renders the frames from..to and moves the synth's clock on by as many, so calls must run forward
// without gaps. Events on one frame give an empty range, which is skipped.
void write(fluid_synth_t* synth, std::vector<float>& left, std::vector<float>& right, long from, long to) {
    if (to <= from) return;
    fluid_synth_write_float(synth, static_cast<int>(to - from), left.data() + from, 0, 1, right.data() + from, 0, 1);
}

Samples interleave(const std::vector<float>& left, const std::vector<float>& right, std::size_t frames) {
    Samples out;
    out.interleaved.resize(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        out.interleaved[2 * i] = left[i];
        out.interleaved[2 * i + 1] = right[i];
    }
    return out;
}

// Noise bypasses the synth and so its reverb. Whatever would pass the end of the buffers is
// dropped.
void addNoise(const Score& score, std::vector<float>& left, std::vector<float>& right) {
    if (!score.noise) return;
    auto noise = score.noise->render("noise");
    std::size_t frames = std::min(noise->frames(), left.size());
    for (std::size_t i = 0; i < frames; ++i) {
        left[i] += static_cast<float>(noise->samples[2 * i]) / 32767.0f;
        right[i] += static_cast<float>(noise->samples[2 * i + 1]) / 32767.0f;
    }
}

// Half a cosine counted back from the last frame: gain 0 at the end, 0.5 halfway, near 1 where the
// fade starts. With end at 0 the loop does not run, so nothing is divided by zero.
void fadeOut(std::vector<float>& left, std::vector<float>& right, std::size_t end, std::size_t frames) {
    std::size_t fade = std::min(frames, end);
    for (std::size_t i = 0; i < fade; ++i) {
        auto g = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(fade)));
        left[end - 1 - i] *= g;
        right[end - 1 - i] *= g;
    }
}

// The frames up to the last one that is not silence, or up to the cut, faded out.
std::size_t trimTail(const Score& score, std::vector<float>& left, std::vector<float>& right) {
    float peak = 0;
    for (std::size_t i = 0; i < left.size(); ++i) peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    // 45 dB down is a factor of about 0.0056, applied to the peak.
    auto silent = static_cast<float>(peak * std::pow(10.0, -DIED_AWAY_DB / 20));
    std::size_t end = left.size();
    while (end > 0 && std::abs(left[end - 1]) < silent && std::abs(right[end - 1]) < silent) --end;
    if (score.cut > 0 && static_cast<std::size_t>(frameAt(score, score.cut)) < end) {
        end = static_cast<std::size_t>(frameAt(score, score.cut));
        // A cut at 0.5 s fades over its last 150 ms; one at 2 s would get 600 ms and is held to
        // 300.
        fadeOut(left, right, end, std::min<std::size_t>(end * 3 / 10, CUT_FADE_FRAMES));
    } else {
        fadeOut(left, right, end, FADE_FRAMES);
    }
    return end;
}

}  // namespace

Samples renderScore(const Score& score, const std::string& soundFont) {
    quietLogs();
    auto s = settings(score.reverb);
    // Declared after the settings, so it is destroyed before them; the synth still refers to them.
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(s.get()));
    if (!synth || fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED)
        throw std::runtime_error("cannot read the SoundFont " + soundFont);
    std::vector<int> channel = channels(score);
    setUp(synth.get(), score, channel);

    double noiseSeconds = score.noise ? score.noise->length() / 1000.0 : 0;
    long body = std::max(frameAt(score, score.length), std::lround(noiseSeconds * Samples::RATE));
    long total = body + std::lround(TAIL_SECONDS * Samples::RATE);
    std::vector<float> left(static_cast<std::size_t>(total), 0.0f), right(left.size(), 0.0f);
    long at = 0;
    for (const Event& e : events(score, channel)) {
        long frame = std::min(e.frame, total);
        // The synth must be rendered up to the event before the event is sent; sent first, it
        // would sound too early.
        write(synth.get(), left, right, at, frame);
        at = std::max(at, frame);
        play(synth.get(), e);
    }
    write(synth.get(), left, right, at, total);
    addNoise(score, left, right);

    // The vectors go in by reference, so interleave sees the faded frames whichever argument is
    // evaluated first.
    if (!score.loop) return interleave(left, right, trimTail(score, left, right));
    // Played round, the loop's end rings on into its beginning.
    for (long i = body; i < total; ++i) {
        left[static_cast<std::size_t>(i - body)] += left[static_cast<std::size_t>(i)];
        right[static_cast<std::size_t>(i - body)] += right[static_cast<std::size_t>(i)];
    }
    // No trim or fade here: either would break the join at the loop point.
    return interleave(left, right, static_cast<std::size_t>(body));
}

}  // namespace soundrender

/*
 * Checks sound recipes, JSON texts that describe notes, waveforms and envelopes, in two steps:
 * parsing, which finds the faults and knows the length, and rendering, which makes the samples.
 * The rendered sound is measured by simple means: the peak for volume, single samples for the
 * envelope and sign changes for pitch. Square waves are used where the exact level matters, since
 * their samples sit at full height. Error tests expect a message that gives the place in the
 * recipe.
 */
#include "runtime/media/SoundRecipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/media/Sound.h"
#include "runtime/media/SoundError.h"

namespace {

using rt::SoundData;
using rt::SoundError;
using rt::SoundRecipe;

// A faulty recipe throws from parseText(), before anything is rendered.
std::shared_ptr<const SoundData> render(const std::string& text) { return SoundRecipe::parseText(text).render("test"); }

// Left channel of the frame at `ms`.
int sampleAt(const SoundData& d, double ms) {
    // Rounds to the nearest frame first and multiplies by the channel count afterwards, so the
    // index stays on a left sample. At 44100 frames a second, 50 ms is frame 2205 and index 4410.
    // A time past the end throws.
    return d.samples.at(static_cast<std::size_t>(std::lround(ms * SoundData::RATE / 1000)) * SoundData::CHANNELS);
}

int peak(const SoundData& d) {
    int m = 0;
    // Widened to int before abs(), so that -32768 has a positive counterpart.
    for (auto s : d.samples) m = std::max(m, std::abs(static_cast<int>(s)));
    return m;
}

int signChanges(const SoundData& d) {
    int n = 0;
    // Steps by whole frames to compare left samples with left samples. Zero counts as positive,
    // and a plain wave changes sign twice in a period, so one second of 440 Hz gives about 880.
    for (std::size_t i = SoundData::CHANNELS; i < d.samples.size(); i += SoundData::CHANNELS)
        n += (d.samples[i] >= 0) != (d.samples[i - SoundData::CHANNELS] >= 0);
    return n;
}

struct LengthCase {
    const char* recipe;
    double ms;
};
void PrintTo(const LengthCase& c, std::ostream* out) { *out << c.recipe; }

class SoundRecipeLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(SoundRecipeLengthTest, LastsAsLongAsItsLongestTrack) {
    auto [recipe, ms] = GetParam();
    // The parsed length is exact, while the rendered one is a whole number of frames and may be
    // off by up to one.
    EXPECT_DOUBLE_EQ(SoundRecipe::parseText(recipe).length(), ms);
    EXPECT_NEAR(render(recipe)->length(), ms, 1000.0 / SoundData::RATE);
}

// Notes and rests of a track add up, as in 120 + 30 + 50 = 200, but tracks run side by side, so
// the last case takes the longer one: 250 + 0.5 against 100.
INSTANTIATE_TEST_SUITE_P(
    Recipes, SoundRecipeLengthTest,
    ::testing::Values(LengthCase{R"({"notes": [{"pitch": "C5", "duration": 120}]})", 120},
                      LengthCase{R"({"notes": [{"pitch": "C5", "duration": 120}, {"rest": 30}, {"pitch": 880, "duration": 50}]})", 200},
                      LengthCase{R"({"notes": [{"rest": 75}]})", 75},
                      LengthCase{R"({"tracks": [{"notes": [{"pitch": "A4", "duration": 100}]},
                                                {"notes": [{"pitch": "A3", "duration": 250}, {"rest": 0.5}]}]})", 250.5}));

TEST(SoundRecipeTest, TrackVolumeIsThePeakLevel) {
    // Attack and release are switched off so that the envelope can't lower the peak.
    auto sine = render(R"({"volume": 0.5, "envelope": {"attack": 0, "release": 0},
                           "notes": [{"pitch": "A4", "duration": 100}]})");
    EXPECT_NEAR(peak(*sine), 0.5 * 32767, 40);
    // Track volume and note velocity multiply: 0.25 * 0.5 = 0.125, which is a sample of 4096 after
    // rounding.
    auto quiet = render(R"({"waveform": "square", "volume": 0.25, "notes": [{"pitch": "A4", "duration": 100, "velocity": 0.5}]})");
    EXPECT_EQ(std::abs(sampleAt(*quiet, 50)), std::lround(0.125 * 32767));
}

TEST(SoundRecipeTest, EnvelopeShapesEveryNote) {
    // A square wave shows the envelope's gain directly in each sample's size.
    auto d = render(R"({"waveform": "square", "envelope": {"attack": 10, "decay": 10, "sustain": 0.5, "release": 10},
                        "notes": [{"pitch": 50, "duration": 100}, {"pitch": 50, "duration": 100}]})");
    // At 5 ms the attack is half done. At 15 the decay is halfway from 1 to 0.5, which is 0.75. At
    // 50 the sustain holds, and at 95 the release, which lies inside the note's last 10 ms, has
    // halved it to 0.25. At 105 the second note is in its own attack.
    struct Point {
        double ms;
        double gain;
    } points[] = {{0, 0}, {5, 0.5}, {15, 0.75}, {50, 0.5}, {95, 0.25}, {105, 0.5}};
    for (auto [ms, gain] : points) EXPECT_NEAR(std::abs(sampleAt(*d, ms)), gain * 32767, 40) << "at " << ms << " ms";
    // The release must bring the sound close to zero by the last sample, as a sudden cut from a
    // higher level would click.
    EXPECT_LE(std::abs(d->samples.back()), 40);
}

TEST(SoundRecipeTest, PitchGivesTheFrequency) {
    // The pitch is pasted into the JSON as it stands, so note names bring their own quotes and a
    // plain frequency has none.
    struct Case {
        const char* pitch;
        double hz;
    } cases[] = {{"\"A4\"", 440}, {"\"C5\"", 523.25}, {"\"Bb3\"", 233.08}, {"\"F#2\"", 92.5}, {"1000", 1000}};
    for (auto [pitch, hz] : cases) {
        auto d = render(std::string(R"({"waveform": "square", "envelope": {"attack": 0, "release": 0}, "notes": [{"pitch": )") +
                        pitch + R"(, "duration": 1000}]})");
        // The note lasts one second, so the sign changes are twice the frequency; the 2 allows for
        // changes at either end.
        EXPECT_NEAR(signChanges(*d), 2 * hz, 2) << pitch;
    }
}

TEST(SoundRecipeTest, GlideMovesThePitchOverTheNote) {
    // A steady glide from 200 to 600 Hz averages 400, which makes about 800 sign changes in one
    // second.
    auto d = render(R"({"waveform": "square", "notes": [{"pitch": 200, "to": 600, "duration": 1000}]})");
    EXPECT_NEAR(signChanges(*d), 2 * 400, 3);  // the mean frequency
}

TEST(SoundRecipeTest, TracksAreMixedAndClippedNotWrapped) {
    auto d = render(R"({"tracks": [{"waveform": "square", "volume": 0.8, "notes": [{"pitch": 100, "duration": 100}]},
                                   {"waveform": "square", "volume": 0.8, "notes": [{"pitch": 100, "duration": 100}]}]})");
    // The two tracks add up to 1.6 of full scale, about 52427. Cut to 16 bits without clipping,
    // that would wrap round to a negative sample.
    EXPECT_EQ(sampleAt(*d, 50), 32767);
    EXPECT_EQ(d->samples[1], d->samples[0]);  // both channels alike
}

TEST(SoundRecipeTest, NoiseRendersTheSameEveryTime) {
    const char* noise = R"({"waveform": "noise", "notes": [{"pitch": 3000, "duration": 50}]})";
    // Two separate parses and renders must agree sample for sample, so the noise can't depend on a
    // random seed or on state left by an earlier render.
    auto a = render(noise), b = render(noise);
    EXPECT_EQ(a->samples, b->samples);
    EXPECT_GT(peak(*a), 10000);
}

struct ErrorCase {
    const char* recipe;
    const char* message;
};
void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.recipe; }

class SoundRecipeErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(SoundRecipeErrorTest, NamesThePositionAndTheFault) {
    auto [recipe, message] = GetParam();
    try {
        // Parsing alone must raise the error; a fault that showed only in render() would fail this
        // test.
        SoundRecipe::parseText(recipe);
        FAIL() << "accepted " << recipe;
    } catch (const SoundError& e) {
        EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
}

// Broken JSON is placed by line and column, other faults by a JSON pointer whose list positions
// start at 0, so /tracks/1/volume is in the second track. In the last case either rest fits the
// limit alone, but together they last 800000 ms, so the total has to be checked too.
INSTANTIATE_TEST_SUITE_P(
    Recipes, SoundRecipeErrorTest,
    ::testing::Values(
        ErrorCase{R"({"notes": [ })", "line 1, column 13"},
        ErrorCase{R"([1, 2])", "at /: a recipe must be an object"},
        ErrorCase{R"({"notes": []})", "at /notes: needs a non-empty list of notes"},
        ErrorCase{R"({"notes": [{"pitch": "H4", "duration": 10}]})", "at /notes/0/pitch: unknown pitch \"H4\""},
        ErrorCase{R"({"notes": [{"pitch": 0, "duration": 10}]})", "at /notes/0/pitch: a frequency must be above 0"},
        ErrorCase{R"({"notes": [{"pitch": "A4"}]})", "at /notes/0: needs a \"duration\""},
        ErrorCase{R"({"notes": [{"pitch": "A4", "duration": -5}]})", "at /notes/0/duration: must be between 0 and"},
        ErrorCase{R"({"notes": [{"pitch": "A4", "duration": 10}, {"rest": 0}]})", "at /notes/1/rest: must be longer than 0"},
        ErrorCase{R"({"notes": [{"pitch": "A4", "durtion": 5}]})", "unknown field 'durtion' (known: pitch, to, duration, velocity)"},
        ErrorCase{R"({"waveform": "organ", "notes": [{"rest": 5}]})", "at /waveform: unknown waveform \"organ\""},
        ErrorCase{R"({"envelope": {"sustain": 1.5}, "notes": [{"rest": 5}]})", "at /envelope/sustain: must be between 0 and 1"},
        ErrorCase{R"({"tracks": [{"notes": [{"rest": 5}]}, {"volume": "loud", "notes": [{"rest": 5}]}]})",
                  "at /tracks/1/volume: must be a number"},
        ErrorCase{R"({"tracks": [], "notes": []})", "unknown field 'notes' (known: tracks)"},
        ErrorCase{R"({"notes": [{"rest": 400000}, {"rest": 400000}]})", "a recipe may last at most 600000 ms"}));

TEST(SoundRecipeTest, SoundFromRecipeNamesTheSound) {
    // The JSON comes in already parsed, so errors can be placed by pointer but not by line and
    // column.
    auto sound = rt::Sound::fromRecipe("QK004_Kule", nlohmann::json::parse(R"({"notes": [{"pitch": "E5", "duration": 80}]})"));
    EXPECT_EQ(sound->name(), "QK004_Kule");
    EXPECT_NEAR(sound->length(), 80, 0.1);
    try {
        rt::Sound::fromRecipe("QK004_Kule", nlohmann::json::parse(R"({"notes": 3})"));
        FAIL();
    } catch (const SoundError& e) {
        // The full message joins the sound's name, the pointer and the problem. The last two are
        // also kept apart in the error, so a caller needn't take the text to pieces.
        EXPECT_STREQ(e.what(), "sound 'QK004_Kule': sound recipe at /notes: needs a non-empty list of notes");
        EXPECT_EQ(e.pointer(), "/notes");  // for the symbol library to place in its own document
        EXPECT_EQ(e.problem(), "needs a non-empty list of notes");
    }
}

}  // namespace

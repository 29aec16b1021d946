// Reading sound sources: what a piece of music is made of, and the errors a source can have.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "tools/soundrender/SoundSource.h"

namespace {

using soundrender::Score;

// A and B have eight bars each, V-V7 counting as one, so the form A B A2 puts A at beats 0 to 32,
// B at 32 to 64 and A2 at 64 to 96. The numbers expected in the piece tests rest on this plan and
// change with it.
const char* PIECE = R"({"kind": "music", "tempo": 90, "piece": {
    "key": "F4", "meter": 4, "seed": 5,
    "sections": {"A": "I V vi IV | I IV V I", "B": "IV I ii V-V7 | IV I V I"},
    "form": "A B A2",
    "melody": {"instrument": "marimba", "sections": {"B": "celesta"}},
    "accompaniment": {"instrument": "orchestral harp", "pattern": "arpeggio"},
    "bass": {"instrument": "pizzicato strings", "pattern": "root-fifth"},
    "percussion": {"pattern": "shaker"}}})";

TEST(SoundSource, APieceHasItsVoicesOverWholeBarsEndingOnTheTonic) {
    Score score = soundrender::readSoundSource("piece", PIECE);
    EXPECT_TRUE(score.loop);
    EXPECT_EQ(score.length, 24 * 4);  // three sections of eight bars
    ASSERT_EQ(score.parts.size(), 4u);  // melody, accompaniment, bass, percussion
    EXPECT_TRUE(score.parts[3].drums);
    // Notes may ring past the end: played round, they ring into the beginning.
    for (const auto& part : score.parts) {
        // Fatal, since a voice without notes would pass the loop below unseen and leave
        // max_element nothing to point at.
        ASSERT_FALSE(part.notes.empty());
        for (const auto& n : part.notes) EXPECT_LT(n.start, score.length);
    }
    const auto& melody = score.parts[0].notes;
    auto last = std::max_element(melody.begin(), melody.end(), [](auto& a, auto& b) { return a.start < b.start; });
    // Compares pitch classes because the closing tonic may lie in either octave of the melody's
    // range: F4 is 65 and F5 is 77, and both leave 5.
    EXPECT_EQ(last->key % 12, 65 % 12) << "the last melody note is an F";
    // The celesta takes the melody in B (bars 9 to 16) and gives it back.
    ASSERT_EQ(score.parts[0].changes.size(), 2u);
    // Changes are placed in beats: B begins after 8 bars of 4, and at A2, which has no instrument
    // of its own, the marimba returns.
    EXPECT_EQ(score.parts[0].changes[0].at, 32);
    EXPECT_EQ(score.parts[0].changes[1].at, 64);
}

// A2 keeps A's first phrase and makes its second anew.
TEST(SoundSource, AVariantKeepsTheFirstPhraseAndChangesTheSecond) {
    Score score = soundrender::readSoundSource("piece", PIECE);
    // Collects the melody notes of one phrase (4 bars of 4 beats), with starts counted from the
    // phrase's beginning so that phrases from different places can be equal. The starts are
    // multiples of half a beat, which doubles hold exactly, so plain equality is enough.
    auto phrase = [&](double from) {
        std::vector<std::pair<double, int>> notes;
        for (const auto& n : score.parts[0].notes)
            if (n.start >= from && n.start < from + 16) notes.emplace_back(n.start - from, n.key);
        return notes;
    };
    EXPECT_EQ(phrase(0), phrase(64));
    EXPECT_NE(phrase(16), phrase(80));
}

TEST(SoundSource, TheSameSeedWritesTheSameNotesAndAnotherOthers) {
    std::string other = PIECE;
    // The 9 is the length of the text being replaced. If the plan's spelling changes, find gives
    // npos and replace throws std::out_of_range, so the test cannot run on an unchanged copy.
    other.replace(other.find("\"seed\": 5"), 9, "\"seed\": 6");
    auto keys = [](const Score& s) {
        std::vector<int> k;
        for (const auto& n : s.parts[0].notes) k.push_back(n.key);
        return k;
    };
    // The names differ as well, which shows that a sound's name has no part in its notes.
    EXPECT_EQ(keys(soundrender::readSoundSource("a", PIECE)), keys(soundrender::readSoundSource("b", PIECE)));
    EXPECT_NE(keys(soundrender::readSoundSource("a", PIECE)), keys(soundrender::readSoundSource("c", other)));
}

TEST(SoundSource, AnEffectPlaysItsNotesInBeatsOfItsTempo) {
    Score score = soundrender::readSoundSource(
        "click", R"({"kind": "effect", "tempo": 600, "tracks": [{"instrument": "xylophone", "start": 1, "notes": "G5/0.5 r/1 C6+E6/2@90"}]})");
    ASSERT_EQ(score.parts.size(), 1u);
    // From start 1 the G5 lasts to 1.5, the rest to 2.5 and the two-key chord to 4.5. At 600 beats
    // a minute a beat takes 0.1 s, hence 0.45 s.
    const auto& notes = score.parts[0].notes;
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].key, 79);
    EXPECT_EQ(notes[1].start, 2.5);
    EXPECT_EQ(notes[2].velocity, 90);
    EXPECT_EQ(score.length, 4.5);
    EXPECT_DOUBLE_EQ(score.seconds(score.length), 0.45);
}

TEST(SoundSource, BadSourcesNameTheSoundAndTheField) {
    struct Case {
        const char* source;
        // Searched for anywhere in the error text, so a case may leave out the common beginning. A
        // plan must be sound up to the fault it shows: without all three voices, the boogie case
        // would report a missing voice instead.
        const char* message;
    } cases[] = {
        {R"({"kind": "noise"})", "sound source 'bad' at /kind: must be \"music\", \"effect\" or \"voice\""},
        {R"({"kind": "effect", "tracks": [{"instrument": "kazoo", "notes": "C5/1"}]})", "at /tracks/0/instrument: unknown instrument \"kazoo\""},
        {R"({"kind": "effect", "tracks": [{"instrument": "marimba", "notes": "H5/1"}]})", "at /tracks/0/notes: note 'H5/1': unknown pitch 'H5'"},
        {R"({"kind": "effect", "tracks": [{"instrument": "marimba", "notes": "C5"}]})", "note 'C5': needs a length in beats"},
        {R"({"kind": "effect", "tracks": [{"instrument": "marimba", "notes": "C5/1@200"}]})", "the velocity must be 1..127"},
        {R"({"kind": "effect", "colour": "red", "tracks": []})", "unknown field 'colour'"},
        {R"({"kind": "effect"})", "needs \"tracks\" or \"noise\""},
        {R"({"kind": "effect", "noise": {"waveform": "hiss", "notes": [{"pitch": 1, "duration": 1}]}})", "at /noise/waveform: unknown waveform"},
        {R"({"kind": "music"})", "a music needs a \"piece\""},
        {R"({"kind": "music", "piece": {"key": "F4", "sections": {"A": "I IX"}, "form": "A"}})", "at /piece/sections/A: unknown chord 'IX'"},
        {R"({"kind": "music", "piece": {"key": "F4", "sections": {"A": "I V"}, "form": "A C"}})", "at /piece/form: names no section: 'C'"},
        {R"({"kind": "music", "piece": {"key": "F4", "sections": {"A": "I V"}, "form": "A", "melody": {"instrument": "marimba"},
             "accompaniment": {"instrument": "marimba", "pattern": "boogie"}, "bass": {"instrument": "acoustic bass", "pattern": "root"}}})",
         "at /piece/accompaniment/pattern: unknown pattern 'boogie'"},
        {R"({"kind": "music", "piece": {"key": "F4", "sections": {"A": "I V"}, "form": "A", "melody": {"instrument": "marimba"}}})",
         "needs a melody, an accompaniment and a bass"},
        {R"({"kind": "effect", "tracks": [)", "sound source 'bad': [json.exception.parse_error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // Another exception type escapes and fails the test. A JSON parse error is not an
        // invalid_argument by itself, so the last case also checks that it is turned into one that
        // names the sound.
        try {
            soundrender::readSoundSource("bad", c.source);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace

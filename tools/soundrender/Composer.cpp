/*
 * Turns a parsed plan into timed notes for up to four parts. The Writer's constructor reads and
 * checks the plan, and write() then walks the form with a running beat, composing the melody
 * phrase by phrase and the other voices bar by bar. Harmony is kept as steps of the major scale
 * above the tonic and becomes keys only when a note is written. The melody alone draws random
 * numbers, from a generator seeded anew for each phrase, so the order and number of draws are part
 * of the result: changing either changes existing pieces.
 */
#include "tools/soundrender/Composer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tools/soundrender/GeneralMidi.h"
#include "tools/soundrender/NoteText.h"

namespace soundrender {

using nlohmann::json;

namespace {

constexpr int MAJOR[] = {0, 2, 4, 5, 7, 9, 11};
// Phrases are counted off in bars from the section's start; the "|" in the text does not move
// them.
constexpr int PHRASE_BARS = 4;
constexpr double REST = -1;  // a negative length in a rhythm is a rest of that length

// `where` is the path below the piece, empty for the piece itself. Being noreturn, it lets callers
// use a checked value right after the test without another branch.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw std::invalid_argument("/piece" + where + ": " + what);
}

// Deterministic on every machine, unlike the standard distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // A SplitMix64 step: the state moves on by a fixed odd constant and only the output is
    // scrambled, so a seed of 0 works as well as another. Unsigned overflow wraps by definition
    // and is relied on.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1; n must be positive, since 0 would divide by zero.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // Both ends are included: between(-2, 2) is -2 plus a number from 0 to 4.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint64_t state_;
};

// Hashes in the manner of FNV-1a, with a multiplication after each value so that order counts:
// variant 0 with phrase 1 gives another seed than variant 1 with phrase 0.
std::uint64_t mix(std::uint64_t seed, const std::string& text, int a, int b) {
    std::uint64_t h = seed * 0x100000001B3ull + 0xCBF29CE484222325ull;
    for (unsigned char c : text) h = (h ^ c) * 0x100000001B3ull;
    h = (h ^ static_cast<std::uint64_t>(a + 1)) * 0x100000001B3ull;
    return (h ^ static_cast<std::uint64_t>(b + 1)) * 0x100000001B3ull;
}

// A chord is stacked in thirds within the scale, so the degree alone decides whether it is major
// or minor. V7 has degree 4 and steps 4, 6, 8, 10; steps past 6 lie in the next octave.
struct Chord {
    int degree = 0;  // 0 for I
    bool seventh = false;
    // Scale steps above the tonic.
    std::vector<int> steps() const {
        std::vector<int> s{degree, degree + 2, degree + 4};
        if (seventh) s.push_back(degree + 6);
        return s;
    }
};

struct Bar {
    std::vector<std::pair<double, Chord>> chords;  // beat within the bar, chord from there on
    const Chord& at(double beat) const {
        const Chord* c = &chords.front().second;
        for (const auto& [from, chord] : chords)
            if (from <= beat + 1e-9) c = &chord;
        return *c;
    }
};

struct SectionUse {
    std::string name;  // "A"
    int variant = 0;   // 2 for "A2"
};

// When a voice is missing from the plan, `present` stays false and the rest keeps these defaults.
// `sectionPrograms` is keyed by the section's name without its variant, so an entry for "A" holds
// in A2 too.
struct Voice {
    bool present = false;
    int program = 0;
    double volume = 1, pan = 0;
    int octave = 4;
    std::string pattern;
    std::map<std::string, int> sectionPrograms;
};

// Key of a scale step above the tonic (negative steps lie below it).
int scaleKey(int tonic, int step) {
    // Rounds down, where integer division would round toward zero and leave a negative index. Step
    // -1 gives octave -1 and MAJOR[6], so tonic - 12 + 11, the key just below the tonic.
    int octave = static_cast<int>(std::floor(step / 7.0));
    return tonic + 12 * octave + MAJOR[step - 7 * octave];
}

// The key of pitch class `pc` in the octave from `low` up.
int keyFrom(int low, int pc) { return low + ((pc - low) % 12 + 12) % 12; }

Chord readChord(const std::string& token, const std::string& where) {
    static const std::regex numeral("(VII|VI|IV|V|III|II|I|vii|vi|iv|v|iii|ii|i)(7?)");
    static const std::map<std::string, int> degrees = {{"i", 0}, {"ii", 1}, {"iii", 2}, {"iv", 3},
                                                       {"v", 4}, {"vi", 5}, {"vii", 6}};
    std::smatch m;
    if (!std::regex_match(token, m, numeral))
        fail(where, "unknown chord '" + token + "' (use Roman numerals of the key: I, ii, IV, V7, vi)");
    // Case is dropped, so "II" and "ii" give the same chord. The numeral must be all upper or all
    // lower case to get this far.
    std::string lower = m[1].str();
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return Chord{degrees.at(lower), m[2].length() > 0};
}

std::vector<Bar> readBars(const std::string& text, int meter, const std::string& where) {
    std::vector<Bar> bars;
    std::istringstream in(text);
    for (std::string token; in >> token;) {
        // Only a "|" standing between spaces is skipped; "V|" is read as a chord and refused.
        if (token == "|") continue;
        Bar bar;
        std::vector<std::string> parts;
        // Splits at each dash. For "V-V7" the parts are "V" and "V7"; at the last part `dash` is
        // npos, and substr cuts the oversized count at the end of the text. "V-" leaves an empty
        // second part, which readChord refuses.
        for (std::size_t from = 0;;) {
            auto dash = token.find('-', from);
            parts.push_back(token.substr(from, dash - from));
            if (dash == std::string::npos) break;
            from = dash + 1;
        }
        if (parts.size() > 2) fail(where, "a bar holds one chord or two ('I-V'), got '" + token + "'");
        // The second chord starts at half the bar: beat 2 in four, beat 1.5 in three, which is why
        // the division is by 2.0.
        for (std::size_t i = 0; i < parts.size(); ++i)
            bar.chords.emplace_back(i * (meter / 2.0), readChord(parts[i], where));
        bars.push_back(bar);
    }
    if (bars.empty()) fail(where, "needs at least one bar of chords");
    return bars;
}

const json& field(const json& j, const char* key, const std::string& where) {
    // The test must come before the lookup: operator[] on a const json object is undefined for a
    // key that is not there.
    if (!j.is_object() || !j.contains(key)) fail(where, std::string("needs \"") + key + "\"");
    return j[key];
}

// A missing field takes the fallback as it is, without the range check; a present one must be a
// number from lo to hi, both included.
double number(const json& j, const char* key, double fallback, double lo, double hi, const std::string& where) {
    if (!j.contains(key)) return fallback;
    const json& v = j[key];
    if (!v.is_number() || !(v.get<double>() >= lo && v.get<double>() <= hi)) {
        std::ostringstream range;
        range << lo << ".." << hi;
        fail(where + "/" + key, "must be a number " + range.str());
    }
    return v.get<double>();
}

int program(const json& name, const std::string& where) {
    auto p = name.is_string() ? generalMidiProgram(name.get<std::string>()) : std::nullopt;
    if (!p) fail(where, "unknown instrument " + name.dump() + " (General MIDI names such as " + generalMidiExamples() + ")");
    return *p;
}

Voice readVoice(const json& piece, const char* name, double volume, double pan, int octave, bool drums) {
    Voice v;
    // Absence is no error here, because percussion may be left out; the Writer's constructor
    // insists on the other three.
    if (!piece.contains(name)) return v;
    std::string where = std::string("/") + name;
    const json& j = piece[name];
    if (!j.is_object()) fail(where, "must be an object");
    v.present = true;
    if (!drums) v.program = program(field(j, "instrument", where), where + "/instrument");
    v.volume = number(j, "volume", volume, 0, 1, where);
    v.pan = number(j, "pan", pan, -1, 1, where);
    v.octave = static_cast<int>(number(j, "octave", octave, 1, 7, where));
    // A missing pattern, or one that is not a text, becomes empty, which checkPattern then refuses
    // for the voices that need one.
    v.pattern = j.contains("pattern") && j["pattern"].is_string() ? j["pattern"].get<std::string>() : "";
    if (j.contains("sections"))
        for (const auto& [section, instrument] : j["sections"].items())
            v.sectionPrograms[section] = program(instrument, where + "/sections/" + section);
    return v;
}

class Writer {
public:
    // The order matters: readBars needs the meter to place second chords, and readForm looks names
    // up in the finished sections.
    Writer(const json& piece, Score& score) : score_(score) {
        meter_ = static_cast<int>(number(piece, "meter", 4, 3, 4, ""));
        seed_ = static_cast<std::uint64_t>(number(piece, "seed", 1, 0, 1e9, ""));
        const json& key = field(piece, "key", "");
        tonic_ = key.is_string() ? noteNameKey(key.get<std::string>()) : -1;
        if (tonic_ < 0) fail("/key", "must be the melody's home note, such as \"F4\"");
        const json& sections = field(piece, "sections", "");
        if (!sections.is_object() || sections.empty()) fail("/sections", "needs sections of chords by name");
        for (const auto& [name, chords] : sections.items()) {
            if (!chords.is_string()) fail("/sections/" + name, "must be a text of chords");
            sections_[name] = readBars(chords.get<std::string>(), meter_, "/sections/" + name);
        }
        readForm(field(piece, "form", ""));
        melody_ = readVoice(piece, "melody", 1, 0, tonic_ / 12 - 1, false);
        accompaniment_ = readVoice(piece, "accompaniment", 0.6, -0.35, 4, false);
        bass_ = readVoice(piece, "bass", 0.8, 0.15, 2, false);
        percussion_ = readVoice(piece, "percussion", 0.45, 0.3, 4, true);
        // Comes before the pattern checks, so that a missing voice is reported as missing and not
        // as having the unknown pattern ''.
        if (!melody_.present || !accompaniment_.present || !bass_.present)
            fail("", "needs a melody, an accompaniment and a bass");
        // The writers take the last remaining name ("block", "root") in their else branch, so a
        // name added to these lists without a branch of its own would play as that one.
        checkPattern(accompaniment_, "accompaniment", {"arpeggio", "strum", "block", "waltz"});
        checkPattern(bass_, "bass", {"root-fifth", "walking", "root"});
        if (percussion_.present) checkPattern(percussion_, "percussion", {"shaker", "woodblock", "brush"});
    }

    void write() {
        Part melody = part(melody_), accompaniment = part(accompaniment_), bass = part(bass_);
        Part drums = part(percussion_);
        drums.drums = true;
        double at = 0;
        // `at` is the section's first beat: after eight bars of four it goes from 0 to 32. The
        // program changes and the notes of a section use the same `at`.
        for (const SectionUse& use : form_) {
            const std::vector<Bar>& bars = sections_.at(use.name);
            sectionProgram(melody, melody_, use.name, at);
            sectionProgram(accompaniment, accompaniment_, use.name, at);
            sectionProgram(bass, bass_, use.name, at);
            writeMelody(melody, bars, use, at);
            for (std::size_t b = 0; b < bars.size(); ++b) {
                double barStart = at + static_cast<double>(b) * meter_;
                writeAccompaniment(accompaniment, bars[b], barStart);
                writeBass(bass, bars[b], barStart);
                if (percussion_.present) writeDrums(drums, barStart, b == 0);
            }
            at += static_cast<double>(bars.size()) * meter_;
        }
        // Parts go out in a fixed order, melody, accompaniment, bass, then drums if the plan has
        // them; the tests index them by it.
        score_.parts.push_back(std::move(melody));
        score_.parts.push_back(std::move(accompaniment));
        score_.parts.push_back(std::move(bass));
        if (percussion_.present) score_.parts.push_back(std::move(drums));
        score_.length = at;
    }

private:
    void readForm(const json& form) {
        static const std::regex use("([A-Za-z]+)([0-9]*)");
        if (!form.is_string()) fail("/form", "must be a text of section names, such as \"A B A2\"");
        std::istringstream in(form.get<std::string>());
        for (std::string token; in >> token;) {
            std::smatch m;
            // Letters name the section and digits the variant, so "A2" is looked up as "A". This
            // check is what lets write() use sections_.at without failing.
            if (!std::regex_match(token, m, use) || !sections_.count(m[1].str()))
                fail("/form", "names no section: '" + token + "'");
            form_.push_back({m[1].str(), m[2].length() ? std::stoi(m[2].str()) : 0});
        }
        if (form_.empty()) fail("/form", "needs at least one section");
    }

    static void checkPattern(const Voice& v, const char* name, std::initializer_list<const char*> known) {
        std::string list;
        for (const char* k : known) {
            if (v.pattern == k) return;
            list += (list.empty() ? "" : ", ") + std::string(k);
        }
        fail(std::string("/") + name + "/pattern", "unknown pattern '" + v.pattern + "' (known: " + list + ")");
    }

    static Part part(const Voice& v) {
        Part p;
        p.program = v.program;
        p.volume = v.volume;
        p.pan = v.pan;
        return p;
    }

    // Records a change only when the wanted program differs from the one now sounding. With a
    // marimba that gives way to a celesta in B, the form A B B A gets two changes, at the first B
    // and at the last A.
    static void sectionProgram(Part& part, const Voice& v, const std::string& section, double at) {
        auto it = v.sectionPrograms.find(section);
        int wanted = it == v.sectionPrograms.end() ? v.program : it->second;
        int current = part.changes.empty() ? v.program : part.changes.back().program;
        if (wanted != current) part.changes.push_back({at, wanted});
    }

    // The lengths of a row, rests included, must add up to the meter, or the bar's notes would
    // spill into the next bar or leave a gap: {1, 1, 1, REST} makes 4. Rests stand only at the end
    // of the cadence rows, which writeMelody relies on to find the closing note.
    std::vector<double> rhythm(Random& random, bool cadence) const {
        static const std::vector<std::vector<double>> four = {
            {1, 1, 1, 1}, {1.5, .5, 1, 1}, {.5, .5, 1, 1, 1}, {1, .5, .5, 2}, {2, 1, 1}, {1, 1, 2}, {.5, .5, .5, .5, 2}};
        static const std::vector<std::vector<double>> fourEnd = {{1, 1, 2}, {2, 2}, {1, 1, 1, REST}, {3, REST}, {1.5, .5, 2}};
        static const std::vector<std::vector<double>> three = {{1, 1, 1}, {2, 1}, {1.5, .5, 1}, {.5, .5, 1, 1}, {1, .5, .5, 1}};
        static const std::vector<std::vector<double>> threeEnd = {{2, 1}, {3}, {2, REST}, {1, 1, 1}};
        const auto& table = meter_ == 4 ? (cadence ? fourEnd : four) : (cadence ? threeEnd : three);
        return table[static_cast<std::size_t>(random.below(static_cast<int>(table.size())))];
    }

    // Exact comparison works because beats are sums of halves and whole numbers.
    bool strong(double beat) const { return meter_ == 4 ? (beat == 0 || beat == 2) : beat == 0; }

    // Tries each tone in five octaves and keeps the one closest to `around` within steps -2 to 9,
    // the melody's range. For V, with steps 4, 6, 8, around 2, the answer is 1, which is 8 an
    // octave lower. The range is wider than an octave, so a tone always fits; on a tie the first
    // one found stays.
    static int nearest(const std::vector<int>& tones, int around) {
        int best = 0, distance = 1000;
        for (int tone : tones)
            for (int octave = -14; octave <= 14; octave += 7) {
                int step = tone + octave;
                if (step < -2 || step > 9) continue;
                if (std::abs(step - around) < distance) distance = std::abs(step - around), best = step;
            }
        return best;
    }

    void writeMelody(Part& melody, const std::vector<Bar>& bars, const SectionUse& use, double sectionStart) const {
        // Rounds up, so six bars make a phrase of four and one of two.
        int phrases = (static_cast<int>(bars.size()) + PHRASE_BARS - 1) / PHRASE_BARS;
        for (int ph = 0; ph < phrases; ++ph) {
            // The first phrase leaves the variant out, so A and A2 open alike and part ways from
            // the second phrase on. With a fresh generator and a fresh starting step, no phrase
            // depends on the one before it.
            Random random(mix(seed_, use.name, ph == 0 ? 0 : use.variant, ph));
            std::size_t first = static_cast<std::size_t>(ph * PHRASE_BARS);
            std::size_t last = std::min(bars.size(), first + PHRASE_BARS) - 1;
            int step = nearest(bars[first].at(0).steps(), 2);
            std::vector<double> motif = rhythm(random, false);
            for (std::size_t b = first; b <= last; ++b) {
                bool cadence = b == last;
                // The cadence wins over the motif: in a phrase of three bars the third closes
                // instead of repeating the first.
                std::vector<double> r = cadence ? rhythm(random, true) : (b - first) % 2 == 0 ? motif : rhythm(random, false);
                double beat = 0, barStart = sectionStart + static_cast<double>(b) * meter_;
                for (std::size_t i = 0; i < r.size(); ++i) {
                    double length = std::abs(r[i]);
                    if (r[i] > 0) {
                        // The closing note is the last one that sounds, either at the end of the
                        // row or just before its rest. The size test comes first and keeps r[i +
                        // 1] inside the row.
                        bool closing = cadence && (i + 1 == r.size() || r[i + 1] < 0);
                        step = nextStep(random, bars[b].at(beat), step, beat, closing, cadence && ph + 1 == phrases);
                        int velocity = (strong(beat) ? 82 : 68) + random.below(9);
                        // The note sounds for 92% of its length, while `beat` moves on by all of
                        // it, so repeated notes are set apart without shifting the time.
                        melody.notes.push_back({barStart + beat, length * 0.92, scaleKey(tonic_, step), velocity});
                    }
                    beat += length;
                }
            }
        }
    }

    int nextStep(Random& random, const Chord& chord, int step, double beat, bool closing, bool final) const {
        std::vector<int> tones = chord.steps();
        if (closing) return final && chord.degree == 0 ? nearest({0}, step) : nearest(tones, step);
        if (strong(beat)) return nearest(tones, step + random.between(-2, 2));
        if (random.chance(25)) return nearest(tones, step + random.between(-3, 3));
        // Near the edges the direction is forced back inward, and no random number is drawn for
        // it. This move may land outside the chord, as a passing note between strong beats.
        int direction = step > 6 ? -1 : step < 1 ? 1 : random.chance(50) ? 1 : -1;
        return std::clamp(step + direction, -2, 9);
    }

    // The chord's keys in close position from the voice's octave up.
    std::vector<int> voicing(const Chord& chord, int octave) const {
        int low = 12 * (octave + 1);
        std::vector<int> keys;
        // Folding each tone into one octave and sorting gives whichever inversion fits. In F4 at
        // octave 4, IV has keys 70, 74, 77, which become 70, 62, 65 and then 62, 65, 70.
        for (int s : chord.steps()) keys.push_back(keyFrom(low, scaleKey(tonic_, s) % 12));
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    void writeAccompaniment(Part& part, const Bar& bar, double barStart) const {
        const std::string& p = accompaniment_.pattern;
        if (p == "arpeggio") {
            static const int order[] = {0, 1, 2, 3, 2, 1, 2, 1};
            for (int i = 0; i < meter_ * 2; ++i) {
                double beat = i * 0.5;
                std::vector<int> keys = voicing(bar.at(beat), accompaniment_.octave);
                // Adds the lowest key an octave up, so a triad has the four keys that `order` asks
                // for. A seventh chord already has four, and the added one is not reached.
                keys.push_back(keys.front() + 12);
                int key = keys[static_cast<std::size_t>(order[i % 8]) % keys.size()];
                // Each note lasts 0.9 of a beat though the next comes after 0.5, so they overlap,
                // and the last one rings 0.4 of a beat past the bar.
                part.notes.push_back({barStart + beat, 0.9, key, i % 2 == 0 ? 56 : 46});
            }
        } else if (p == "strum" || p == "waltz") {
            // The waltz leaves the first beat to the bass.
            for (int beat = p == "waltz" ? 1 : 0; beat < meter_; ++beat) {
                std::vector<int> keys = voicing(bar.at(beat), accompaniment_.octave);
                for (std::size_t k = 0; k < keys.size(); ++k)
                    part.notes.push_back({barStart + beat + 0.03 * static_cast<double>(k), 0.98, keys[k], strong(beat) ? 58 : 46});
            }
        } else {
            for (const auto& [from, chord] : bar.chords) {
                // Compares addresses, not chords, so "I-I" still counts as two: the first is held
                // to the middle of the bar and the last to its end.
                double until = &chord == &bar.chords.back().second ? meter_ : meter_ / 2.0;
                for (int key : voicing(chord, accompaniment_.octave))
                    part.notes.push_back({barStart + from, (until - from) * 0.96, key, 48});
            }
        }
    }

    void writeBass(Part& part, const Bar& bar, double barStart) const {
        // With octave 2 the bass lies in keys 28 to 39. Each tone is folded into that range by
        // itself, so a fifth may lie below its root: for C the root is 36 and the fifth 31.
        int low = 12 * (bass_.octave + 1) - 8;
        auto key = [&](const Chord& c, int index) { return keyFrom(low, scaleKey(tonic_, c.steps()[static_cast<std::size_t>(index)]) % 12); };
        const std::string& p = bass_.pattern;
        if (p == "walking") {
            static const int order[] = {0, 1, 2, 1};
            for (int beat = 0; beat < meter_; ++beat)
                part.notes.push_back({barStart + beat, 0.98, key(bar.at(beat), order[beat]), beat == 0 ? 72 : 62});
        } else if (p == "root-fifth") {
            for (int beat = 0; beat < meter_; beat += 2) {
                const Chord& c = bar.at(beat);
                bool changed = beat == 0 || &c != &bar.at(beat - 1);
                // Shortened at the bar's end: in three, the note on beat 2 has one beat left and
                // lasts 0.98.
                double length = std::min(2.0, static_cast<double>(meter_ - beat)) * 0.98;
                part.notes.push_back({barStart + beat, length, key(c, changed ? 0 : 2), changed ? 72 : 62});
            }
        } else {
            for (std::size_t i = 0; i < bar.chords.size(); ++i) {
                double from = bar.chords[i].first, until = i + 1 < bar.chords.size() ? bar.chords[i + 1].first : meter_;
                part.notes.push_back({barStart + from, (until - from) * 0.98, key(bar.chords[i].second, 0), 70});
            }
        }
    }

    // The notes are not added in order of time, since the kick on beat 0 follows the whole run of
    // half beats.
    void writeDrums(Part& part, double barStart, bool sectionStart) const {
        enum Key { KICK = 36, SIDE_STICK = 37, PEDAL_HAT = 44, TAMBOURINE = 54, CABASA = 69, MARACAS = 70,
                   HIGH_WOOD = 76, LOW_WOOD = 77, TRIANGLE = 81 };
        auto hit = [&](double beat, int key, int velocity) { part.notes.push_back({barStart + beat, 0.25, key, velocity}); };
        if (sectionStart) hit(0, TRIANGLE, 44);
        const std::string& p = percussion_.pattern;
        for (int half = 0; half < meter_ * 2; ++half) {
            double beat = half * 0.5;
            bool onBeat = half % 2 == 0;
            if (p == "shaker") hit(beat, MARACAS, onBeat ? 40 : 28);
            if (p == "woodblock" && !onBeat) hit(beat, CABASA, 24);
            if (p == "woodblock" && onBeat) hit(beat, beat == 0 ? LOW_WOOD : HIGH_WOOD, beat == 0 ? 50 : 34);
            // Half beats 2 and 6 are beats 1 and 3; a bar of three has only the first of them.
            if (p == "brush" && onBeat && half % 4 == 2) hit(beat, PEDAL_HAT, 34);
        }
        hit(0, KICK, 42);
        if (meter_ == 4 && p == "shaker") hit(2, SIDE_STICK, 34);
        // In three, beat 3 would already be the next bar's first beat.
        if (meter_ == 4 && p == "brush") hit(3, TAMBOURINE, 26);
    }

    Score& score_;
    int meter_ = 4;
    std::uint64_t seed_ = 1;
    int tonic_ = 60;
    std::map<std::string, std::vector<Bar>> sections_;
    std::vector<SectionUse> form_;
    Voice melody_, accompaniment_, bass_, percussion_;
};

}  // namespace

void composePiece(const json& piece, Score& score) {
    if (!piece.is_object()) fail("", "must be an object");
    // The constructor only reads, so a plan it refuses leaves the score as it was.
    Writer(piece, score).write();
}

}  // namespace soundrender

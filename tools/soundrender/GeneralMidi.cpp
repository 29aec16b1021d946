/*
 * Maps General MIDI instrument names to program numbers through a table whose position is the
 * number. The lookup lowers the case of the name it is given and then wants an exact match, so the
 * table itself must stay in lower case.
 */
#include "tools/soundrender/GeneralMidi.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace soundrender {

namespace {

// The index is the program number, counted from 0, so the order must not change: "marimba" is
// entry 12. Neighbouring string literals join when a comma is missing, which would shift
// everything after it and leave a null pointer in the last place for the search to compare with.
constexpr std::array<const char*, 128> NAMES = {
    "acoustic grand piano", "bright acoustic piano", "electric grand piano", "honky-tonk piano",
    "electric piano 1", "electric piano 2", "harpsichord", "clavinet",
    "celesta", "glockenspiel", "music box", "vibraphone",
    "marimba", "xylophone", "tubular bells", "dulcimer",
    "drawbar organ", "percussive organ", "rock organ", "church organ",
    "reed organ", "accordion", "harmonica", "tango accordion",
    "acoustic guitar (nylon)", "acoustic guitar (steel)", "electric guitar (jazz)", "electric guitar (clean)",
    "electric guitar (muted)", "overdriven guitar", "distortion guitar", "guitar harmonics",
    "acoustic bass", "electric bass (finger)", "electric bass (pick)", "fretless bass",
    "slap bass 1", "slap bass 2", "synth bass 1", "synth bass 2",
    "violin", "viola", "cello", "contrabass",
    "tremolo strings", "pizzicato strings", "orchestral harp", "timpani",
    "string ensemble 1", "string ensemble 2", "synth strings 1", "synth strings 2",
    "choir aahs", "voice oohs", "synth voice", "orchestra hit",
    "trumpet", "trombone", "tuba", "muted trumpet",
    "french horn", "brass section", "synth brass 1", "synth brass 2",
    "soprano sax", "alto sax", "tenor sax", "baritone sax",
    "oboe", "english horn", "bassoon", "clarinet",
    "piccolo", "flute", "recorder", "pan flute",
    "blown bottle", "shakuhachi", "whistle", "ocarina",
    "lead 1 (square)", "lead 2 (sawtooth)", "lead 3 (calliope)", "lead 4 (chiff)",
    "lead 5 (charang)", "lead 6 (voice)", "lead 7 (fifths)", "lead 8 (bass + lead)",
    "pad 1 (new age)", "pad 2 (warm)", "pad 3 (polysynth)", "pad 4 (choir)",
    "pad 5 (bowed)", "pad 6 (metallic)", "pad 7 (halo)", "pad 8 (sweep)",
    "fx 1 (rain)", "fx 2 (soundtrack)", "fx 3 (crystal)", "fx 4 (atmosphere)",
    "fx 5 (brightness)", "fx 6 (goblins)", "fx 7 (echoes)", "fx 8 (sci-fi)",
    "sitar", "banjo", "shamisen", "koto",
    "kalimba", "bagpipe", "fiddle", "shanai",
    "tinkle bell", "agogo", "steel drums", "woodblock",
    "taiko drum", "melodic tom", "synth drum", "reverse cymbal",
    "guitar fret noise", "breath noise", "seashore", "bird tweet",
    "telephone ring", "helicopter", "applause", "gunshot"};

}  // namespace

std::optional<int> generalMidiProgram(std::string_view name) {
    std::string lower(name);
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        if (lower == NAMES[i]) return static_cast<int>(i);
    // Spaces and brackets count: "acoustic guitar" without its "(nylon)" finds nothing.
    return std::nullopt;
}

// "drums" is not in the table; readTrack accepts it before it looks a name up.
std::string generalMidiExamples() {
    return "\"marimba\", \"glockenspiel\", \"celesta\", \"pizzicato strings\", \"acoustic guitar (nylon)\", \"woodblock\", "
           "\"drums\"";
}

}  // namespace soundrender

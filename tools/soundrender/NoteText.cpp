/*
 * Reads whitespace-separated note tokens into timed notes. A running position in beats begins at
 * the given start and moves on by each token's length, rests included, while the pitches of one
 * token share a start. "C4+E4/2@60 r/1 G4/1" from 0 gives C4 and E4 at 0 and G4 at 3.
 */
#include "tools/soundrender/NoteText.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace soundrender {

namespace {

// The whole text must be the number: from_chars stops at the first character it cannot use, so the
// end is checked as well. The negated comparison also refuses NaN.
double positiveNumber(std::string_view text, const std::string& token, const char* what) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0))
        throw std::invalid_argument("note '" + token + "': " + what + " must be a positive number, got '" +
                                    std::string(text) + "'");
    return value;
}

int key(std::string_view pitch, const std::string& token) {
    // A name starts with a letter from A to G and a key number does not, so trying the name first
    // is unambiguous.
    int k = noteNameKey(pitch);
    if (k < 0) {
        int number = -1;
        auto [end, error] = std::from_chars(pitch.data(), pitch.data() + pitch.size(), number);
        if (error == std::errc() && end == pitch.data() + pitch.size()) k = number;
    }
    if (k < 0 || k > 127)
        throw std::invalid_argument("note '" + token + "': unknown pitch '" + std::string(pitch) +
                                    "' (use a name such as C4, F#5, Bb3, or a MIDI key 0..127)");
    return k;
}

}  // namespace

int noteNameKey(std::string_view name) {
    static const int stepsFromC[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
    int semitone = stepsFromC[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') ++semitone, ++at;
    else if (name[at] == 'b') --semitone, ++at;
    int octave = 0;
    auto [end, error] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
    if (at == name.size() || error != std::errc() || end != name.data() + name.size() || octave < -1 || octave > 9)
        return -1;
    // Octave -1 starts at key 0: Bb3 is 4 * 12 + 10 = 58. A flat or sharp may cross the octave, as
    // in Cb4 = 59, and G#9 = 128 is refused.
    int k = (octave + 1) * 12 + semitone;
    return k >= 0 && k <= 127 ? k : -1;
}

std::vector<ScoreNote> readNoteText(std::string_view text, double start) {
    std::vector<ScoreNote> notes;
    std::istringstream in{std::string(text)};
    double at = start;
    for (std::string token; in >> token;) {
        if (token == "|") continue;
        auto slash = token.find('/');
        if (slash == std::string::npos)
            throw std::invalid_argument("note '" + token + "': needs a length in beats after '/' (C5/1)");
        std::string_view rest = std::string_view(token).substr(slash + 1);
        int velocity = 80;
        // The velocity is cut off first so that only the length is left to parse.
        if (auto atSign = rest.find('@'); atSign != std::string_view::npos) {
            double v = positiveNumber(rest.substr(atSign + 1), token, "the velocity");
            if (v > 127) throw std::invalid_argument("note '" + token + "': the velocity must be 1..127");
            velocity = static_cast<int>(v);
            rest = rest.substr(0, atSign);
        }
        double beats = positiveNumber(rest, token, "the length");
        std::string_view pitches = std::string_view(token).substr(0, slash);
        if (pitches != "r") {
            for (std::size_t from = 0;;) {
                // At the last pitch plus is npos; the count is then huge and substr stops at the
                // end of the text.
                auto plus = pitches.find('+', from);
                notes.push_back({at, beats, key(pitches.substr(from, plus - from), token), velocity});
                if (plus == std::string_view::npos) break;
                from = plus + 1;
            }
        }
        at += beats;
    }
    return notes;
}

}  // namespace soundrender

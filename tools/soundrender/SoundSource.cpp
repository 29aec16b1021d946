/*
 * Turns a sound source's JSON into a score, refusing fields it does not know. Failed checks throw
 * std::invalid_argument starting with the path of the offending field, and the outermost function
 * puts the sound's name in front, so a bad pan reads "sound source 'click' at /tracks/0/pan: must
 * be a number ...". A music hands its piece to the composer; the other kinds build their score
 * from tracks, noise or both.
 */
#include "tools/soundrender/SoundSource.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "runtime/media/SoundError.h"
#include "tools/soundrender/Composer.h"
#include "tools/soundrender/GeneralMidi.h"
#include "tools/soundrender/NoteText.h"

namespace soundrender {

using nlohmann::json;

namespace {

// Catches misspelt fields, which would otherwise fall back to defaults unnoticed.
void allowOnly(const json& j, const std::string& at, std::initializer_list<const char*> known) {
    std::string where = at.empty() ? "/" : at;
    if (!j.is_object()) throw std::invalid_argument(where + ": must be an object");
    for (const auto& [key, value] : j.items()) {
        if (std::any_of(known.begin(), known.end(), [&](const char* k) { return key == k; })) continue;
        std::string list;
        for (const char* k : known) list += (list.empty() ? "" : ", ") + std::string(k);
        throw std::invalid_argument(where + ": unknown field '" + key + "' (known: " + list + ")");
    }
}

double number(const json& j, const char* key, double fallback, double lo, double hi, const std::string& where) {
    // Looked up only when present: on a const object, operator[] needs an existing key.
    if (!j.contains(key)) return fallback;
    const json& v = j[key];
    if (!v.is_number() || !(v.get<double>() >= lo && v.get<double>() <= hi))
        throw std::invalid_argument(where + "/" + key + ": must be a number from " + std::to_string(lo) + " to " +
                                    std::to_string(hi));
    return v.get<double>();
}

Part readTrack(const json& j, const std::string& where) {
    allowOnly(j, where, {"instrument", "volume", "pan", "start", "notes"});
    Part part;
    // A missing instrument becomes JSON null, matches neither case below and is reported as
    // unknown.
    const json& instrument = j.contains("instrument") ? j["instrument"] : json();
    if (instrument == "drums") {
        part.drums = true;
    } else {
        // The type is checked first because get<std::string>() on another type throws a json error
        // instead of std::invalid_argument, and the message below would be lost.
        auto program = instrument.is_string() ? generalMidiProgram(instrument.get<std::string>()) : std::nullopt;
        if (!program)
            throw std::invalid_argument(where + "/instrument: unknown instrument " + instrument.dump() +
                                        " (General MIDI names such as " + generalMidiExamples() + ")");
        part.program = *program;
    }
    part.volume = number(j, "volume", 1, 0, 1, where);
    part.pan = number(j, "pan", 0, -1, 1, where);
    if (!j.contains("notes") || !j["notes"].is_string()) throw std::invalid_argument(where + "/notes: needs a text of notes");
    try {
        part.notes = readNoteText(j["notes"].get<std::string>(), number(j, "start", 0, 0, 1000, where));
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(where + "/notes: " + e.what());
    }
    return part;
}

// Rests leave no note behind, so a rest at the end of a track adds nothing.
double lastEnd(const Score& score) {
    double end = 0;
    for (const Part& p : score.parts)
        for (const ScoreNote& n : p.notes) end = std::max(end, n.start + n.length);
    return end;
}

Score read(const json& doc) {
    allowOnly(doc, "", {"kind", "tempo", "length", "tracks", "noise", "piece"});
    Score score;
    auto kind = doc.contains("kind") && doc["kind"].is_string() ? soundKind(doc["kind"].get<std::string>()) : std::nullopt;
    if (!kind) throw std::invalid_argument("/kind: must be \"music\", \"effect\" or \"voice\"");
    score.kind = *kind;
    score.tempo = number(doc, "tempo", 120, 20, 1000, "");
    if (score.kind == SoundKind::MUSIC) {
        if (!doc.contains("piece")) throw std::invalid_argument("/: a music needs a \"piece\"");
        // The tempo is already set in the score when the composer gets it.
        composePiece(doc["piece"], score);
        score.loop = true;
        score.reverb = true;
        return score;
    }
    if (doc.contains("piece")) throw std::invalid_argument("/piece: only a music has a piece");
    // The "length" field of the source sets the cut; Score::length is worked out from the notes
    // below. The default of 0 means no cut.
    score.cut = number(doc, "length", 0, 0, 10000, "");
    if (doc.contains("tracks")) {
        const json& tracks = doc["tracks"];
        if (!tracks.is_array()) throw std::invalid_argument("/tracks: must be a list");
        for (std::size_t i = 0; i < tracks.size(); ++i) score.parts.push_back(readTrack(tracks[i], "/tracks/" + std::to_string(i)));
    }
    if (doc.contains("noise")) {
        try {
            score.noise = rt::SoundRecipe::parse(doc["noise"]);
        } catch (const rt::SoundError& e) {
            // The pointer is relative to the noise object, so the prefix makes it a path within
            // the document.
            throw std::invalid_argument("/noise" + e.pointer() + ": " + e.problem());
        }
    }
    if (score.parts.empty() && !score.noise) throw std::invalid_argument("/: needs \"tracks\" or \"noise\"");
    // With noise alone this is 0, and renderScore takes the noise's own length instead.
    score.length = lastEnd(score);
    return score;
}

}  // namespace

Score readSoundSource(const std::string& name, std::string_view text) {
    try {
        // No callback, exceptions on, and comments in the JSON ignored.
        return read(json::parse(text, nullptr, true, true));
    } catch (const json::parse_error& e) {
        throw std::invalid_argument("sound source '" + name + "': " + e.what());
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument("sound source '" + name + "' at " + e.what());
    }
}

}  // namespace soundrender

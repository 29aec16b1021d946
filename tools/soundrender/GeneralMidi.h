#pragma once
// The 128 melodic instruments of General MIDI by name, and the drum kit.
#include <optional>
#include <string>
#include <string_view>

namespace soundrender {

// Program number 0..127 of a General MIDI instrument name ("marimba", "pizzicato strings"),
// case and spaces as in the General MIDI list; none for an unknown name.
std::optional<int> generalMidiProgram(std::string_view name);

// A few names of the list, for messages about an unknown one.
std::string generalMidiExamples();

// The channel that plays General MIDI's percussion (the tenth).
constexpr int DRUM_CHANNEL = 9;

}  // namespace soundrender

#pragma once
// From a sound's source text to the file the game embeds: read, played on the SoundFont, brought
// to its kind's loudness, encoded: a music as Ogg Vorbis (it is streamed while it plays), an
// effect or a voice cue as WAV (see WavWriter.h).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/soundrender/Loudness.h"
#include "tools/soundrender/Samples.h"
#include "tools/soundrender/SoundKind.h"

namespace soundrender {

struct RenderedSound {
    SoundKind kind = SoundKind::EFFECT;
    Samples samples;  // at their final level
    Level level;      // of `samples`
    std::vector<std::uint8_t> file;
};

// ".ogg" or ".wav": the file a sound of this kind is embedded as.
const char* fileExtension(SoundKind kind);

// Throws std::invalid_argument for a bad source, std::runtime_error for an unreadable SoundFont.
RenderedSound renderSound(const std::string& name, std::string_view source, const std::string& soundFont);

// The kind a source declares, without rendering it.
SoundKind sourceKind(const std::string& name, std::string_view source);

// Changes whenever the renderer would render a source differently; part of the cache key.
constexpr const char* RENDERER_VERSION = "soundrender 7";

}  // namespace soundrender

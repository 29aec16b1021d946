#pragma once
// What a sound is for, which sets how loud it is rendered: musics sit under the effects, and
// the effects and voice cues of every level stand at one level, so none startles.
#include <optional>
#include <string>
#include <string_view>

namespace soundrender {

enum class SoundKind { MUSIC, EFFECT, VOICE };

struct LoudnessTarget {
    double loudness;  // dBFS: the loudest 100 ms of the sound, as RMS (see Loudness.h)
    double range;     // dB either side of the target that a rendered sound may lie
    double ceiling;   // dBFS: no rendered sample above it (the lossy coding may add a little)
};

inline LoudnessTarget loudnessTarget(SoundKind kind) {
    switch (kind) {
        case SoundKind::MUSIC: return {-23, 2, -6};
        case SoundKind::EFFECT: return {-15, 3, -3};
        case SoundKind::VOICE: return {-15, 3, -3};
    }
    return {-15, 3, -3};
}

inline std::optional<SoundKind> soundKind(std::string_view name) {
    if (name == "music") return SoundKind::MUSIC;
    if (name == "effect") return SoundKind::EFFECT;
    if (name == "voice") return SoundKind::VOICE;
    return std::nullopt;
}

inline const char* soundKindName(SoundKind kind) {
    switch (kind) {
        case SoundKind::MUSIC: return "music";
        case SoundKind::EFFECT: return "effect";
        case SoundKind::VOICE: return "voice";
    }
    return "effect";
}

}  // namespace soundrender

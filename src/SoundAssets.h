#pragma once
// The shared sounds of the main program: the camera shutter, four click sounds and four effect
// sounds. Each is made once, on its first request, and kept for the run.
#include <memory>

#include "runtime/media/Sound.h"

namespace kit {

class SoundAssets {
public:
    SoundAssets() = delete;

    static constexpr const char* SnapshotSound_C = "SoundAssets_SnapshotSound_C";
    static constexpr const char* ClickSound_C = "SoundAssets_ClickSound";    // + 1..4 + "_C"
    static constexpr const char* EffectSound_C = "SoundAssets_EffectSound";  // + 1..4 + "_C"
    static constexpr unsigned SOUNDS_PER_SET = 4;

    // The sound of index 0.
    static unsigned DEFAULT_CLICK_SOUND;
    static unsigned DEFAULT_EFFECT_SOUND;

    // None when the sound cannot be made.
    static std::shared_ptr<rt::Sound> snapshotSound();
    // Index 0 is the default; an index without a sound of its own gets sound 1, cached under
    // that index. None when the sound cannot be made.
    static std::shared_ptr<rt::Sound> getClickSound(unsigned index = 0);
    static std::shared_ptr<rt::Sound> getEffectSound(unsigned index = 0);
};

}  // namespace kit

/*
 * Creates the snapshot, click and effect sounds from MainLibrary's symbols on first request and
 * keeps them for later calls. A sound that cannot be made comes back as null, and the next request
 * tries again.
 */
#include "src/SoundAssets.h"

#include <exception>
#include <map>
#include <string>

#include "src/MainLibrary.h"

namespace kit {

namespace {

std::shared_ptr<rt::Sound> made(const std::string& symbol) {
    try {
        return MainLibrary::library().createSound(symbol);
    } catch (const std::exception&) {
        return nullptr;  // the callers go on without the sound
    }
}

// One set of numbered sounds with its cache; a failure is not cached, so it is tried again.
std::shared_ptr<rt::Sound> fromSet(std::map<unsigned, std::shared_ptr<rt::Sound>>& cache, const char* prefix,
                                   unsigned index, unsigned defaultIndex) {
    // Zero asks for the default, which is read on each call, so a changed default takes effect at
    // once.
    if (index == 0) index = defaultIndex;
    auto& sound = cache[index];
    if (!sound) {
        // A number outside the set falls back to sound 1 but is cached under the index asked for.
        // Index 2 makes the prefix followed by "2_C", if the set has that many.
        unsigned number = index >= 1 && index <= SoundAssets::SOUNDS_PER_SET ? index : 1;
        sound = made(prefix + std::to_string(number) + "_C");
    }
    return sound;
}

}  // namespace

unsigned SoundAssets::DEFAULT_CLICK_SOUND = 1;
unsigned SoundAssets::DEFAULT_EFFECT_SOUND = 1;

std::shared_ptr<rt::Sound> SoundAssets::snapshotSound() {
    static std::shared_ptr<rt::Sound> sound;
    if (!sound) sound = made(SnapshotSound_C);
    return sound;
}

std::shared_ptr<rt::Sound> SoundAssets::getClickSound(unsigned index) {
    static std::map<unsigned, std::shared_ptr<rt::Sound>> cache;
    return fromSet(cache, ClickSound_C, index, DEFAULT_CLICK_SOUND);
}

std::shared_ptr<rt::Sound> SoundAssets::getEffectSound(unsigned index) {
    static std::map<unsigned, std::shared_ptr<rt::Sound>> cache;
    return fromSet(cache, EffectSound_C, index, DEFAULT_EFFECT_SOUND);
}

}  // namespace kit

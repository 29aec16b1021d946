/*
 * Settles which sound a button holds and plays it, doing nothing when the pointer is null.
 */
#include "src/property/core/ClickSound.h"

#include "src/SoundAssets.h"

namespace kit {

std::shared_ptr<rt::Sound> ClickSound::orDefault(std::shared_ptr<rt::Sound> sound) {
    return sound ? sound : SoundAssets::getClickSound();
}

void ClickSound::play(const std::shared_ptr<rt::Sound>& sound) {
    if (sound) sound->play();
}

}  // namespace kit

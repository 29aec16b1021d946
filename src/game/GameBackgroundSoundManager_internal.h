#pragma once
// The music stack's operations reserved to the framework's module classes.
#include <memory>

#include "src/game/GameBackgroundSoundManager.h"

namespace kit {

class GameBackgroundSoundManager_internal {
public:
    static std::shared_ptr<rt::SoundChannel> pushSound(std::shared_ptr<rt::Sound> sound, double volume = 1) {
        return GameBackgroundSoundManager::pushSound(std::move(sound), volume);
    }
    static void popSound(const std::shared_ptr<rt::Sound>& sound) { GameBackgroundSoundManager::popSound(sound); }
    // An empty stack at volume 1 with nothing playing, for test programs that play many runs in one process.
    static void reset() { GameBackgroundSoundManager::reset(); }
};

}  // namespace kit

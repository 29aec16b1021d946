#pragma once
// Sound effects by key: a level registers its sounds under its keys and plays them by key.
#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/media/Sound.h"
#include "runtime/media/SoundChannel.h"

namespace rt {

class SoundEffectManager {
public:
    // The one manager the game's content shares.
    static SoundEffectManager& instance();

    // Registering a key again replaces its sound. Throws std::invalid_argument for a null sound.
    void registerSound(const std::string& key, std::shared_ptr<Sound> sound);
    bool hasSound(const std::string& key) const;
    // Once, from the start, at full volume, without looping; plays of one key may overlap.
    // An unknown key plays nothing and gives null.
    std::shared_ptr<SoundChannel> playEffect(const std::string& key) const;

private:
    std::unordered_map<std::string, std::shared_ptr<Sound>> sounds_;
};

}  // namespace rt

/*
 * Keeps shared sounds in a map by key and starts a play of one on request, handing its channel to
 * the caller.
 */
#include "runtime/media/SoundEffectManager.h"

#include <stdexcept>

namespace rt {

SoundEffectManager& SoundEffectManager::instance() {
    // Allocated once and never deleted, so the map and its sounds are not destroyed during static
    // teardown.
    static SoundEffectManager* manager = new SoundEffectManager();
    return *manager;
}

void SoundEffectManager::registerSound(const std::string& key, std::shared_ptr<Sound> sound) {
    if (!sound) throw std::invalid_argument("no sound given for the effect key '" + key + "'");
    sounds_[key] = std::move(sound);
}

bool SoundEffectManager::hasSound(const std::string& key) const { return sounds_.count(key) > 0; }

std::shared_ptr<SoundChannel> SoundEffectManager::playEffect(const std::string& key) const {
    auto it = sounds_.find(key);
    return it == sounds_.end() ? nullptr : it->second->play(0, 1);
}

}  // namespace rt

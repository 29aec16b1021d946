/*
 * Registers a level's sounds under keys and plays them by key, either a given one or one drawn at
 * random. Playing goes through the same shared manager that registerSounds fills, so registration
 * has to come first.
 */
#include "levels/frame/LevelSounds.h"

#include <stdexcept>
#include <vector>

#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"
#include "runtime/core/Chance.h"
#include "runtime/media/SoundEffectManager.h"

namespace lv {

void registerSounds(std::initializer_list<SoundKey> keys) {
    // Every sound is made before the first is registered, so a missing symbol changes nothing.
    std::vector<std::shared_ptr<rt::Sound>> sounds;
    for (const auto& k : keys) sounds.push_back(rt::contentLibrary().createSound(k.symbol));
    // Walks the sounds in the order they were made, so each key meets its own symbol's sound.
    auto sound = sounds.begin();
    for (const auto& k : keys) rt::SoundEffectManager::instance().registerSound(k.key, *sound++);
}

std::shared_ptr<rt::SoundChannel> playSound(const std::string& key) {
    return rt::SoundEffectManager::instance().playEffect(key);
}

int drawOneTo(int n) {
    // With n = 3, a draw of 0.5 gives 1.5, cut to 1, plus 1 = 2; 0.99 gives 3.
    return static_cast<int>(rt::randomUnit() * n) + 1;
}

void playOneOf(std::initializer_list<const char*> keys) {
    if (keys.size() == 0) throw std::invalid_argument("playOneOf needs at least one key");
    int k = drawOneTo(static_cast<int>(keys.size()));
    playSound(keys.begin()[k - 1]);
}

}  // namespace lv

#pragma once
// A level's sound keys on the runtime's one sound-effect manager, with its sounds made from the
// level's own library. What a level's sound registry is built from:
//
//   void QK004Musics::initMusics() {
//       lv::registerSounds({{FX_ENTERWATER, "QK004_enter_guo_fx"}, {FX_CHILD_KELE, "QK004_Kule"}});
//   }
//   void QK004Musics::soundVoicePlay() { lv::playOneOf({FX_ENTERWATER, FX_SHEEP_DRINK}); }
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "runtime/media/SoundChannel.h"

namespace lv {

struct SoundKey {
    const char* key;
    const char* symbol;
};

// Each key gets a new instance of its symbol, replacing what was registered under it before.
// Throws the library's error for a symbol it has not, registering none of them.
void registerSounds(std::initializer_list<SoundKey> keys);

// Plays the key once as an effect; a key not registered plays nothing and gives none.
std::shared_ptr<rt::SoundChannel> playSound(const std::string& key);

// A whole number from 1 to n, each as likely: the integer part of (a random number in [0, 1) x n) + 1.
int drawOneTo(int n);
// Plays one of the keys, each as likely. Throws std::invalid_argument for no keys.
void playOneOf(std::initializer_list<const char*> keys);

}  // namespace lv

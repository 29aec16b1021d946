/*
 * Registers two sounds, each under a key that doubles as its symbol name, and plays one of them at
 * random. The constructor itself sets the shared pointer, so an object made directly is also what
 * instance() returns.
 */
#include "levels/qk005/QK005Musics.h"

#include <stdexcept>

#include "levels/frame/LevelSounds.h"

namespace lv {

QK005Musics* QK005Musics::_instance = nullptr;
std::unique_ptr<QK005Musics> QK005Musics::made_;

QK005Musics& QK005Musics::instance() {
    if (!_instance) made_ = std::make_unique<QK005Musics>();
    return *_instance;
}

QK005Musics::QK005Musics() {
    if (_instance) throw std::logic_error(SECOND_INSTANCE);
    _instance = this;
}

QK005Musics::~QK005Musics() {
    if (_instance == this) _instance = nullptr;
}

void QK005Musics::initMusics() {
    registerSounds({{FX_ENTERWATER, FX_ENTERWATER}, {FX_SHEEP_DRINK, FX_SHEEP_DRINK}});
}

void QK005Musics::soundVoicePlay() { playOneOf({FX_ENTERWATER, FX_SHEEP_DRINK}); }

}  // namespace lv

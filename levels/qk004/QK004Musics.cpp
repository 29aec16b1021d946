/*
 * Holds one registry at a time, owned by made_ when instance() creates it, while _instance, set by
 * the constructor and cleared by the destructor, is what callers get.
 */
#include "levels/qk004/QK004Musics.h"

#include <stdexcept>

#include "levels/frame/LevelSounds.h"

namespace lv {

QK004Musics* QK004Musics::_instance = nullptr;
std::unique_ptr<QK004Musics> QK004Musics::made_;

QK004Musics& QK004Musics::instance() {
    if (!_instance) made_ = std::make_unique<QK004Musics>();
    return *_instance;
}

QK004Musics::QK004Musics() {
    if (_instance) throw std::logic_error(SECOND_INSTANCE);
    _instance = this;
}

QK004Musics::~QK004Musics() {
    if (_instance == this) _instance = nullptr;
}

void QK004Musics::initMusics() {
    // Each key doubles as the name of its asset, so renaming one here also changes which sound is
    // loaded.
    registerSounds({{FX_ENTERWATER, FX_ENTERWATER}, {FX_SHEEP_DRINK, FX_SHEEP_DRINK}, {FX_CHILD_KELE, FX_CHILD_KELE}});
}

void QK004Musics::soundVoicePlay() { playOneOf({FX_ENTERWATER, FX_SHEEP_DRINK}); }

}  // namespace lv

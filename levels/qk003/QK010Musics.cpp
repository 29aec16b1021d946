#include "levels/qk003/QK010Musics.h"

#include <stdexcept>

#include "levels/frame/LevelSounds.h"

namespace lv {

QK010Musics* QK010Musics::_instance = nullptr;
std::unique_ptr<QK010Musics> QK010Musics::owned_;

QK010Musics& QK010Musics::instance() {
    if (!_instance) owned_ = std::make_unique<QK010Musics>();
    return *_instance;
}

QK010Musics::QK010Musics() {
    if (_instance) throw std::logic_error("Please use the static instance property.");
    _instance = this;
}

// A registry made outside instance() must not leave the instance pointing at freed memory.
QK010Musics::~QK010Musics() {
    if (_instance == this) _instance = nullptr;
}

void QK010Musics::initMusics() {
    registerSounds({{FX_ENTERWATER, "QK010_enter_guo_fx"}, {FX_SHEEP_DRINK, "QK010_sound_drink_fx"}});
}

void QK010Musics::soundVoicePlay() { playOneOf({FX_ENTERWATER, FX_SHEEP_DRINK}); }

}  // namespace lv

#include "levels/qk010/QK011Musics.h"

#include <stdexcept>

#include "levels/frame/LevelSounds.h"

namespace lv {

QK011Musics* QK011Musics::_instance = nullptr;
std::unique_ptr<QK011Musics> QK011Musics::owned_;

QK011Musics& QK011Musics::instance() {
    if (!_instance) owned_ = std::make_unique<QK011Musics>();
    return *_instance;
}

QK011Musics::QK011Musics() {
    if (_instance) throw std::logic_error("Please use the static instance property.");
    _instance = this;
}

// A registry made outside instance() must not leave the instance pointing at freed memory.
QK011Musics::~QK011Musics() {
    if (_instance == this) _instance = nullptr;
}

void QK011Musics::initMusics() {
    registerSounds({{FX_ENTERWATER, "QK011_enter_guo_fx"}, {FX_SHEEP_DRINK, "QK011_sound_drink_fx"}});
}

void QK011Musics::soundVoicePlay() { playOneOf({FX_ENTERWATER, FX_SHEEP_DRINK}); }

}  // namespace lv

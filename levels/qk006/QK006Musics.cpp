/*
 * Registers the dress-up sounds, each key doubling as its symbol name, and picks one of two voices
 * on request.
 */
#include "levels/qk006/QK006Musics.h"

#include <stdexcept>

#include "levels/frame/LevelSounds.h"

namespace lv {

QK006Musics* QK006Musics::_instance = nullptr;
std::unique_ptr<QK006Musics> QK006Musics::made_;

QK006Musics& QK006Musics::instance() {
    // The constructor fills _instance, so made_ stays empty when an object made elsewhere already
    // exists.
    if (!_instance) made_ = std::make_unique<QK006Musics>();
    return *_instance;
}

QK006Musics::QK006Musics() {
    if (_instance) throw std::logic_error(SECOND_INSTANCE);
    _instance = this;
}

QK006Musics::~QK006Musics() {
    // Clearing the pointer lets a later instance() call build a new registry.
    if (_instance == this) _instance = nullptr;
}

void QK006Musics::initMusics() {
    registerSounds({{FX_ENTERWATER, FX_ENTERWATER},
                    {FX_SHEEP_DRINK, FX_SHEEP_DRINK},
                    {FX_FLASHOK, FX_FLASHOK},
                    {FX_SOMTHING_ENTER, FX_SOMTHING_ENTER}});
}

void QK006Musics::soundVoicePlay() { playOneOf({FX_ENTERWATER, FX_SHEEP_DRINK}); }

}  // namespace lv

/*
 * Keeps at most one registry of the level's sounds alive, the constructor entering it in _instance
 * and the destructor clearing that entry, and has initMusics fill the keys from which
 * soundVoicePlay picks.
 */
#include "levels/qk002/QK002Musics.h"

#include <stdexcept>

#include "levels/frame/LevelSounds.h"

namespace lv {

QK002Musics* QK002Musics::_instance = nullptr;

QK002Musics& QK002Musics::instance() {
    static std::unique_ptr<QK002Musics> made;
    // The constructor itself fills _instance, so the return below has an object either way.
    if (!_instance) made = std::make_unique<QK002Musics>();
    return *_instance;
}

QK002Musics::QK002Musics() {
    if (_instance) throw std::logic_error(SECOND_INSTANCE);
    _instance = this;
}

QK002Musics::~QK002Musics() {
    if (_instance == this) _instance = nullptr;
}

// The sounds still carry the level's older asset prefix.
void QK002Musics::initMusics() {
    registerSounds({{FX_ENTERWATER, "WJ005_enter_guo_fx"},
                    {FX_SHEEP_DRINK, "WJ005_sound_drink_fx"},
                    {FX_TOOLPANEL_ENTER, "WJ005_sound_Panel_enter_fx"},
                    {FX_FLASHOK, "WJ005_sound_flash_fx"}});
}

void QK002Musics::soundVoicePlay() { playOneOf({FX_ENTERWATER, FX_SHEEP_DRINK}); }

}  // namespace lv

/*
 * Registers the level's four sounds and plays one of its three voices on request. The key, not the
 * symbol name, is what playOneOf receives, and for FX_MAMA_2 the two differ.
 */
#include "levels/qk011/QK012Musics.h"

#include <stdexcept>

#include "levels/frame/LevelSounds.h"

namespace lv {

QK012Musics* QK012Musics::_instance = nullptr;
std::unique_ptr<QK012Musics> QK012Musics::made_;

QK012Musics& QK012Musics::instance() {
    // Makes a registry only when none exists; the constructor then sets _instance, which the
    // return relies on.
    if (!_instance) made_ = std::make_unique<QK012Musics>();
    return *_instance;
}

QK012Musics::QK012Musics() {
    if (_instance) throw std::logic_error(SECOND_INSTANCE);
    _instance = this;
}

QK012Musics::~QK012Musics() {
    if (_instance == this) _instance = nullptr;
}

// A key ending in "_sound_drink" names the symbol with "_fx" appended.
void QK012Musics::initMusics() {
    registerSounds({{FX_MAMA_1, FX_MAMA_1},
                    {FX_MAMA_2, "QK012_sound_drink_fx"},
                    {FX_MAMA_3, FX_MAMA_3},
                    {FX_FLASHOK, FX_FLASHOK}});
}

void QK012Musics::soundVoicePlay() { playOneOf({FX_MAMA_1, FX_MAMA_2, FX_MAMA_3}); }

}  // namespace lv

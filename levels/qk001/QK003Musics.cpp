/*
 * Keeps one registry behind a static pointer that the constructor sets and the destructor clears,
 * so instance() also finds one made by hand.
 */
#include "levels/qk001/QK003Musics.h"

#include <memory>
#include <stdexcept>

#include "levels/frame/LevelSounds.h"

namespace qk001 {

QK003Musics* QK003Musics::instance_ = nullptr;

namespace {
std::unique_ptr<QK003Musics> made;
}  // namespace

QK003Musics& QK003Musics::instance() {
    // The constructor sets the pointer itself, so the return below is valid right after this line.
    if (!instance_) made = std::make_unique<QK003Musics>();
    return *instance_;
}

QK003Musics::QK003Musics() {
    if (instance_) throw std::logic_error("Please use the static instance property.");
    instance_ = this;
}

// A registry made by hand and dropped leaves the place free, never dangling.
QK003Musics::~QK003Musics() {
    if (instance_ == this) instance_ = nullptr;
}

void QK003Musics::initMusics() {
    lv::registerSounds({{FX_ENTERWATER, "WJ003_enter_guo_fx"}, {FX_SHEEP_DRINK, "WJ003_sound_drink_fx"}});
}

void QK003Musics::soundVoicePlay() { lv::playOneOf({FX_ENTERWATER, FX_SHEEP_DRINK}); }

}  // namespace qk001

/*
 * Ties the juice bar's sound keys to library symbols and plays them by key. A single instance
 * exists at a time: the constructor records it in a file-level pointer, which the destructor
 * clears. Playing goes through static methods, so it needs no instance, but initMusics has to run
 * first to give the keys their sounds.
 */
#include "QK001Musics.h"

#include <memory>
#include <stdexcept>

#include "levels/frame/LevelSounds.h"

namespace juice {

namespace {
QK001Musics* current = nullptr;

std::unique_ptr<QK001Musics>& owned() {
    static std::unique_ptr<QK001Musics> registry;
    return registry;
}
}  // namespace

QK001Musics& QK001Musics::instance() {
    // An instance a caller constructed directly counts too: its constructor set the pointer, so it
    // is returned here and owned() stays empty.
    if (!current) owned().reset(new QK001Musics());
    return *current;
}

QK001Musics::QK001Musics() {
    if (current) throw std::logic_error(SINGLETON_ERROR);
    current = this;
}

QK001Musics::~QK001Musics() {
    if (current == this) current = nullptr;
}

void QK001Musics::initMusics() {
    lv::registerSounds({{FX_ENTERWATER, "WJ004_enter_guo_fx"},
                        {FX_SHEEP_DRINK, "WJ004_sound_drink_fx"},
                        {FX_SOMTHING_ENTER, "WJ004_somthing_enter_fx"},
                        {FX_TOOLCLICK, "WJ004_sound_clickTool_fx"},
                        {FX_SHEEP_DAOSHUI, "WJ004_panel3sound_juiced_fx"},
                        {FX_FLASHOK, "WJ004_sound_flash_fx"},
                        {FX_PANEL3_MACHINE, "WJ004_panel3sound_Stir_fx"},
                        {FX_DRINK_EAT, "WJ004_sound_drink_eat"}});
}

void QK001Musics::soundVoicePlay() { lv::playOneOf({FX_ENTERWATER, FX_SHEEP_DRINK}); }

void QK001Musics::play(const char* key) { lv::playSound(key); }

}  // namespace juice

#pragma once
// The sounds of the toy-sorting level under their keys: two cheers of which one plays when a tray
// is full, the tray's arrival and a toy landing in its slot.
#include <memory>

namespace lv {

class QK002Musics {
public:
    static constexpr const char* FX_ENTERWATER = "Assets_enter_guo_fx";
    static constexpr const char* FX_SHEEP_DRINK = "Assets_sound_drink";
    static constexpr const char* FX_TOOLPANEL_ENTER = "Assets_sound_Panel_enter_fx";
    static constexpr const char* FX_FLASHOK = "Assets_sound_flash_fx";
    static constexpr const char* SECOND_INSTANCE = "Please use the static instance property.";

    // Made on first use.
    static QK002Musics& instance();
    // Throws std::logic_error SECOND_INSTANCE while an instance exists.
    QK002Musics();
    ~QK002Musics();
    QK002Musics(const QK002Musics&) = delete;
    QK002Musics& operator=(const QK002Musics&) = delete;

    // Every key gets a new sound of its own, replacing what the key had.
    void initMusics();
    // One of the two cheers, each as likely.
    static void soundVoicePlay();

private:
    static QK002Musics* _instance;
};

}  // namespace lv

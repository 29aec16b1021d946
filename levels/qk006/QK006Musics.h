#pragma once
// The sound keys of the dress-up level with category tabs, registered anew at each build of the
// level. It plays only the item sound; the others are registered all the same.
#include <memory>

namespace lv {

class QK006Musics {
public:
    static constexpr const char* FX_ENTERWATER = "QK006_enter_guo_fx";
    static constexpr const char* FX_SHEEP_DRINK = "QK006_sound_drink_fx";
    static constexpr const char* FX_FLASHOK = "QK006_sound_flash_fx";
    static constexpr const char* FX_SOMTHING_ENTER = "QK006_somthing_enter_fx";
    static constexpr const char* SECOND_INSTANCE = "Please use the static instance property.";

    static QK006Musics& instance();
    // Throws std::logic_error SECOND_INSTANCE while an instance exists.
    QK006Musics();
    ~QK006Musics();
    QK006Musics(const QK006Musics&) = delete;
    QK006Musics& operator=(const QK006Musics&) = delete;

    void initMusics();
    // One of the two voice keys, each as likely.
    static void soundVoicePlay();

private:
    static QK006Musics* _instance;
    static std::unique_ptr<QK006Musics> made_;
};

}  // namespace lv

#pragma once
// The sound keys of the baby-stations level, registered anew at each build of the level.
#include <memory>

namespace lv {

class QK005Musics {
public:
    static constexpr const char* FX_ENTERWATER = "QK005_enter_guo_fx";
    static constexpr const char* FX_SHEEP_DRINK = "QK005_sound_drink_fx";
    static constexpr const char* SECOND_INSTANCE = "Please use the static instance property.";

    static QK005Musics& instance();
    // Throws std::logic_error SECOND_INSTANCE while an instance exists.
    QK005Musics();
    ~QK005Musics();
    QK005Musics(const QK005Musics&) = delete;
    QK005Musics& operator=(const QK005Musics&) = delete;

    void initMusics();
    // One of the two voice keys, each as likely.
    static void soundVoicePlay();

private:
    static QK005Musics* _instance;
    static std::unique_ptr<QK005Musics> made_;
};

}  // namespace lv

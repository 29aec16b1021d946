#pragma once
// The sound keys of the chained-steps level, registered anew at each build of the level.
#include <memory>

namespace lv {

class QK004Musics {
public:
    static constexpr const char* FX_ENTERWATER = "QK004_enter_guo_fx";
    static constexpr const char* FX_SHEEP_DRINK = "QK004_sound_drink_fx";
    static constexpr const char* FX_CHILD_KELE = "QK004_Kule";
    static constexpr const char* SECOND_INSTANCE = "Please use the static instance property.";

    static QK004Musics& instance();
    // Throws std::logic_error SECOND_INSTANCE while an instance exists.
    QK004Musics();
    ~QK004Musics();
    QK004Musics(const QK004Musics&) = delete;
    QK004Musics& operator=(const QK004Musics&) = delete;

    void initMusics();
    // One of the two voice keys, each as likely.
    static void soundVoicePlay();

private:
    static QK004Musics* _instance;
    static std::unique_ptr<QK004Musics> made_;
};

}  // namespace lv

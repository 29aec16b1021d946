#pragma once
// The sound keys of the dress-up level with the item grid, registered anew at each build of the
// level. It plays only the item sound; the three voice keys are registered all the same.
#include <memory>

namespace lv {

class QK012Musics {
public:
    static constexpr const char* FX_MAMA_1 = "QK012_enter_guo_fx";
    static constexpr const char* FX_MAMA_2 = "QK012_sound_drink";
    static constexpr const char* FX_MAMA_3 = "QK012_mm_looksgreat";
    static constexpr const char* FX_FLASHOK = "QK012_sound_flash_fx";
    static constexpr const char* SECOND_INSTANCE = "Please use the static instance property.";

    static QK012Musics& instance();
    // Throws std::logic_error SECOND_INSTANCE while an instance exists.
    QK012Musics();
    ~QK012Musics();
    QK012Musics(const QK012Musics&) = delete;
    QK012Musics& operator=(const QK012Musics&) = delete;

    void initMusics();
    // One of the three voice keys, each as likely.
    static void soundVoicePlay();

private:
    static QK012Musics* _instance;
    static std::unique_ptr<QK012Musics> made_;
};

}  // namespace lv

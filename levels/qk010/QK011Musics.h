#pragma once
// The sound keys of the puppy care level and its voice cue.
#include <memory>

namespace lv {

class QK011Musics {
public:
    static constexpr const char* FX_ENTERWATER = "QK011_enter_guo_fx";
    static constexpr const char* FX_SHEEP_DRINK = "QK011_sound_drink";

    // Made on first use.
    static QK011Musics& instance();
    // Throws std::logic_error "Please use the static instance property." while an instance exists.
    QK011Musics();
    ~QK011Musics();
    QK011Musics(const QK011Musics&) = delete;
    QK011Musics& operator=(const QK011Musics&) = delete;

    // Every key gets a new sound, replacing what was registered under it.
    void initMusics();
    // One of the two voice keys, each as likely.
    static void soundVoicePlay();

private:
    static QK011Musics* _instance;
    static std::unique_ptr<QK011Musics> owned_;
};

}  // namespace lv

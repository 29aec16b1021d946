#pragma once
// The sound keys of the mama-bear care level and its voice cue.
#include <memory>

namespace lv {

class QK010Musics {
public:
    static constexpr const char* FX_ENTERWATER = "QK010_enter_guo_fx";
    static constexpr const char* FX_SHEEP_DRINK = "QK010_sound_drink";

    // Made on first use.
    static QK010Musics& instance();
    // Throws std::logic_error "Please use the static instance property." while an instance exists.
    QK010Musics();
    ~QK010Musics();
    QK010Musics(const QK010Musics&) = delete;
    QK010Musics& operator=(const QK010Musics&) = delete;

    // Every key gets a new sound, replacing what was registered under it.
    void initMusics();
    // One of the two voice keys, each as likely.
    static void soundVoicePlay();

private:
    static QK010Musics* _instance;
    static std::unique_ptr<QK010Musics> owned_;
};

}  // namespace lv

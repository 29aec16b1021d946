#pragma once
// The cat care level's sound keys. Every build of the level registers them again, so the level
// on screen plays its own sounds even where another level used the same keys.
//
//   QK003Musics::instance().initMusics();
//   QK003Musics::soundVoicePlay();

namespace qk001 {

class QK003Musics {
public:
    static constexpr const char* FX_ENTERWATER = "Assets_enter_guo_fx";
    static constexpr const char* FX_SHEEP_DRINK = "Assets_sound_drink";

    // Made on first use.
    static QK003Musics& instance();

    // Throws std::logic_error "Please use the static instance property." while an instance exists.
    QK003Musics();
    ~QK003Musics();
    QK003Musics(const QK003Musics&) = delete;
    QK003Musics& operator=(const QK003Musics&) = delete;

    // Each key gets a new sound, replacing whatever was registered under it.
    void initMusics();
    // One of the two voice cues, each as likely.
    static void soundVoicePlay();

private:
    static QK003Musics* instance_;
};

}  // namespace qk001

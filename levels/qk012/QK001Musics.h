#pragma once
// The juice bar's sound keys. Its keys beginning "Assets_" name older "WJ004_" symbols of the
// level's library, and the drink key a symbol with "_fx" appended.
namespace juice {

class QK001Musics {
public:
    static constexpr const char* FX_ENTERWATER = "Assets_enter_guo_fx";
    static constexpr const char* FX_SHEEP_DRINK = "Assets_sound_drink";
    static constexpr const char* FX_SOMTHING_ENTER = "Assets_somthing_enter_fx";
    static constexpr const char* FX_TOOLCLICK = "Assets_sound_clickTool_fx";
    static constexpr const char* FX_SHEEP_DAOSHUI = "Assets_panel3sound_juiced_fx";
    static constexpr const char* FX_FLASHOK = "Assets_sound_flash_fx";
    static constexpr const char* FX_PANEL3_MACHINE = "Assets_panel3sound_Stir_fx";
    static constexpr const char* FX_DRINK_EAT = "Assets_sound_drink_eat";
    static constexpr const char* SINGLETON_ERROR = "Please use the static instance property.";

    static QK001Musics& instance();
    // Throws std::logic_error SINGLETON_ERROR while the instance exists.
    QK001Musics();
    ~QK001Musics();
    QK001Musics(const QK001Musics&) = delete;
    QK001Musics& operator=(const QK001Musics&) = delete;

    // Every key gets a new instance of its sound, replacing what it had.
    void initMusics();
    // One of the two voice cues, each as likely.
    static void soundVoicePlay();
    // Plays a key once as an effect.
    static void play(const char* key);
};

}  // namespace juice

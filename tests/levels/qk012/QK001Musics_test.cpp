// The juice bar's sound registry, over the level's own art.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "levels/qk012/QK001Musics.h"
#include "runtime/media/SoundEffectManager.h"
#include "tests/runtime/media/SoundTestSupport.h"

namespace {

using juice::QK001Musics;

// The tests drive the one shared registry and judge it by the recording backend's log, counting
// started sounds by name. initMusics() has to run before any key or voice cue is played, since it
// ties the keys to the level's sounds. The count covers the log since it was last cleared, so
// checking one key alone needs a clear first.
class QK001MusicsTest : public soundtest::RecordingTest {
protected:
    // The sounds that started, by name.
    std::map<std::string, int> played() const {
        std::map<std::string, int> names;
        for (const auto& e : backend->log())
            if (e.action == soundtest::Action::PLAY) ++names[e.sound];
        return names;
    }
};

TEST_F(QK001MusicsTest, IsOneRegistryAndRefusesASecond) {
    QK001Musics& registry = QK001Musics::instance();
    EXPECT_EQ(&QK001Musics::instance(), &registry);
    try {
        QK001Musics second;
        FAIL() << "a second registry was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Please use the static instance property.");
    }
    EXPECT_EQ(&QK001Musics::instance(), &registry);
}

// Keys beginning "Assets_" play the level's older WJ004_ sounds; the drink key its "_fx" sound.
TEST_F(QK001MusicsTest, RegistersEveryKeyWithItsOwnSound) {
    const std::map<std::string, std::string> sounds = {
        {QK001Musics::FX_ENTERWATER, "WJ004_enter_guo_fx"},
        {QK001Musics::FX_SHEEP_DRINK, "WJ004_sound_drink_fx"},
        {QK001Musics::FX_SOMTHING_ENTER, "WJ004_somthing_enter_fx"},
        {QK001Musics::FX_TOOLCLICK, "WJ004_sound_clickTool_fx"},
        {QK001Musics::FX_SHEEP_DAOSHUI, "WJ004_panel3sound_juiced_fx"},
        {QK001Musics::FX_FLASHOK, "WJ004_sound_flash_fx"},
        {QK001Musics::FX_PANEL3_MACHINE, "WJ004_panel3sound_Stir_fx"},
        {QK001Musics::FX_DRINK_EAT, "WJ004_sound_drink_eat"},
    };
    // Puts a foreign tone under one key beforehand, so that key's check passes only if
    // initMusics() replaces it.
    rt::SoundEffectManager::instance().registerSound(QK001Musics::FX_FLASHOK, soundtest::tone("someone else's", 10));
    QK001Musics::instance().initMusics();
    for (const auto& [key, symbol] : sounds) {
        SCOPED_TRACE(key);
        backend->clearLog();
        QK001Musics::play(key.c_str());
        // Comparing the whole map also catches an extra sound or a double start.
        EXPECT_EQ(played(), (std::map<std::string, int>{{symbol, 1}}));
    }
}

TEST_F(QK001MusicsTest, VoiceCueIsOneOfTheTwoEachAboutHalfTheTime) {
    QK001Musics::instance().initMusics();
    constexpr int CALLS = 2000;
    for (int i = 0; i < CALLS; ++i) QK001Musics::soundVoicePlay();
    auto names = played();
    // Checked before the lookups below, because operator[] would add a missing name with a count
    // of 0.
    ASSERT_EQ(names.size(), 2u);
    int water = names["WJ004_enter_guo_fx"];
    int drink = names["WJ004_sound_drink_fx"];
    EXPECT_EQ(water + drink, CALLS);
    // Allows 800 to 1200 around the expected 1000; the standard deviation is about 22, so an even
    // split practically always passes.
    EXPECT_NEAR(water, CALLS / 2, CALLS / 10);
}

}  // namespace

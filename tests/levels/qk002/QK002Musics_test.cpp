// The toy-sorting level's sound registry, over the level's own art.
#include "levels/qk002/QK002Musics.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "runtime/media/SoundEffectManager.h"
#include "tests/runtime/media/SoundTestSupport.h"

namespace lv {
namespace {

class QK002MusicsTest : public soundtest::RecordingTest {
protected:
    // Adds one for each logged PLAY of this sound; the comparison's true or false counts as 1 or
    // 0.
    int plays(const std::string& sound) const {
        int n = 0;
        for (const auto& e : backend->log()) n += e.action == soundtest::Action::PLAY && e.sound == sound;
        return n;
    }
};

TEST_F(QK002MusicsTest, OneInstanceOnly) {
    QK002Musics& first = QK002Musics::instance();
    EXPECT_EQ(&QK002Musics::instance(), &first);
    try {
        // The instance already exists at this point, so constructing another has to throw;
        // reaching FAIL means it did not.
        QK002Musics second;
        FAIL() << "a second registry was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Please use the static instance property.");
    }
    // The refused construction must not have replaced or cleared the instance.
    EXPECT_EQ(&QK002Musics::instance(), &first);
}

TEST_F(QK002MusicsTest, EveryKeyPlaysItsOwnSoundWhateverItHadBefore) {
    const std::map<std::string, std::string> sounds = {
        {QK002Musics::FX_ENTERWATER, "WJ005_enter_guo_fx"},
        {QK002Musics::FX_SHEEP_DRINK, "WJ005_sound_drink_fx"},
        {QK002Musics::FX_TOOLPANEL_ENTER, "WJ005_sound_Panel_enter_fx"},
        {QK002Musics::FX_FLASHOK, "WJ005_sound_flash_fx"},
    };
    auto& effects = rt::SoundEffectManager::instance();
    auto other = soundtest::tone("another level's", 20);
    // Each key is first filled with a foreign tone, so a registry that skips keys already taken
    // would fail below.
    for (const auto& [key, sound] : sounds) effects.registerSound(key, other);
    QK002Musics::instance().initMusics();
    for (const auto& [key, sound] : sounds) {
        effects.playEffect(key);
        // If two keys shared one sound, its count would reach 2 at the second key, or the sound
        // expected there would stay at 0.
        EXPECT_EQ(plays(sound), 1) << key;
    }
    EXPECT_EQ(plays("another level's"), 0);
}

TEST_F(QK002MusicsTest, VoiceCueIsOneOfTheTwoCheersAsOftenAsTheOther) {
    QK002Musics::instance().initMusics();
    constexpr int CALLS = 2000;
    for (int i = 0; i < CALLS; ++i) QK002Musics::soundVoicePlay();
    int first = plays("WJ005_enter_guo_fx");
    int second = plays("WJ005_sound_drink_fx");
    EXPECT_EQ(first + second, CALLS) << "one cue per call, nothing else";
    // An even choice gives 1000 of 2000 with a standard deviation of about 22, so accepting 850 to
    // 1150 leaves chance failures practically impossible.
    EXPECT_NEAR(first, CALLS / 2, 150);
}

}  // namespace
}  // namespace lv

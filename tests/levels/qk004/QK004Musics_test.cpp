#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "levels/qk004/QK004Musics.h"
#include "runtime/media/SoundEffectManager.h"
#include "tests/runtime/media/SoundTestSupport.h"

namespace {

using lv::QK004Musics;

class QK004MusicsTest : public soundtest::RecordingTest {
protected:
    std::map<std::string, int> started() const {
        std::map<std::string, int> plays;
        for (const auto& e : backend->log())
            if (e.action == soundtest::Action::PLAY) ++plays[e.sound];
        return plays;
    }
};

TEST_F(QK004MusicsTest, IsOneInstanceAndRefusesASecond) {
    QK004Musics& registry = QK004Musics::instance();
    EXPECT_EQ(&QK004Musics::instance(), &registry);
    try {
        QK004Musics second;
        FAIL() << "a second registry was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Please use the static instance property.");
    }
    EXPECT_EQ(&QK004Musics::instance(), &registry);
}

TEST_F(QK004MusicsTest, RegistersEachKeyWithItsOwnSoundReplacingAnOlderOne) {
    auto& effects = rt::SoundEffectManager::instance();
    effects.registerSound(QK004Musics::FX_CHILD_KELE, soundtest::tone("someone else's", 10));
    QK004Musics::instance().initMusics();
    for (const char* key : {QK004Musics::FX_ENTERWATER, QK004Musics::FX_SHEEP_DRINK, QK004Musics::FX_CHILD_KELE})
        effects.playEffect(key);
    EXPECT_EQ(started(), (std::map<std::string, int>{
                             {"QK004_enter_guo_fx", 1}, {"QK004_sound_drink_fx", 1}, {"QK004_Kule", 1}}));
}

TEST_F(QK004MusicsTest, VoiceCueIsOneOfTheTwoVoiceKeysEachAboutHalfTheTime) {
    QK004Musics::instance().initMusics();
    constexpr int CALLS = 400;
    for (int i = 0; i < CALLS; ++i) QK004Musics::soundVoicePlay();
    auto plays = started();
    ASSERT_EQ(plays.size(), 2u);
    int water = plays["QK004_enter_guo_fx"], drink = plays["QK004_sound_drink_fx"];
    EXPECT_EQ(water + drink, CALLS);
    // Five standard deviations either side of one half.
    EXPECT_GT(water, 150);
    EXPECT_GT(drink, 150);
}

}  // namespace

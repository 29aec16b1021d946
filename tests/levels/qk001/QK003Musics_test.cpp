/*
 * Checks the level's sound registry: there is one instance, its sounds replace those that another
 * level left under the same keys, and its voice cue picks evenly between two sounds. What was
 * played is read from the recording backend's log.
 */
#include "levels/qk001/QK003Musics.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/media/Sound.h"
#include "runtime/media/SoundEffectManager.h"
#include "tests/runtime/media/SoundTestSupport.h"

namespace {

using qk001::QK003Musics;

class QK003MusicsTest : public soundtest::RecordingTest {
protected:
    // Counts by the sound's own name and not by the key it was played under, which is how a wrong
    // sound behind a right key is noticed.
    int plays(const std::string& sound) const {
        int n = 0;
        for (const auto& e : backend->log()) n += e.action == soundtest::Action::PLAY && e.sound == sound;
        return n;
    }
};

TEST_F(QK003MusicsTest, OneInstanceAndASecondConstructionFails) {
    QK003Musics& registry = QK003Musics::instance();
    EXPECT_EQ(&QK003Musics::instance(), &registry);
    try {
        QK003Musics second;
        FAIL() << "a second registry was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Please use the static instance property.");
    }
    // The failed construction must leave the first instance in place.
    EXPECT_EQ(&QK003Musics::instance(), &registry);
}

TEST_F(QK003MusicsTest, KeysGetTheLevelsOwnSoundsBackAfterAnotherLevelsRegistration) {
    auto& effects = rt::SoundEffectManager::instance();
    // Another level registered its own sound under the shared key.
    auto other = std::make_shared<rt::SoundData>();
    other->name = "WJ005_enter_guo_fx";
    other->samples.assign(200, 0);
    effects.registerSound(QK003Musics::FX_ENTERWATER, std::make_shared<rt::Sound>(other));
    // Has to run after the foreign registration, since the test is about overwriting a key already
    // taken.
    QK003Musics::instance().initMusics();
    effects.playEffect(QK003Musics::FX_ENTERWATER);
    effects.playEffect(QK003Musics::FX_SHEEP_DRINK);
    EXPECT_EQ(plays("WJ003_enter_guo_fx"), 1);
    EXPECT_EQ(plays("WJ003_sound_drink_fx"), 1);
}

TEST_F(QK003MusicsTest, VoiceCuePlaysOneOfItsTwoSoundsAsOftenAsTheOther) {
    QK003Musics::instance().initMusics();
    // 400 cues give 200 each on average with a standard deviation of 10, so 150 is five below.
    constexpr int CUES = 400;
    for (int i = 0; i < CUES; ++i) QK003Musics::soundVoicePlay();
    int a = plays("WJ003_enter_guo_fx"), b = plays("WJ003_sound_drink_fx");
    EXPECT_EQ(a + b, CUES);
    // Five standard deviations either side of one half.
    EXPECT_GT(a, 150);
    EXPECT_GT(b, 150);
}

}  // namespace

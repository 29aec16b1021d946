/*
 * Checks a level's sound registry: one instance, none left dangling, voice cues split evenly, and
 * keys that play the right sounds. What was played is read from the recording backend's log.
 */
#include "levels/qk010/QK011Musics.h"

#include <gtest/gtest.h>

#include "runtime/media/SoundEffectManager.h"
#include "tests/levels/support/RegistryChecks.h"
#include "tests/runtime/media/SoundTestSupport.h"

namespace {

using lv::QK011Musics;

class QK011MusicsTest : public soundtest::RecordingTest {};

TEST_F(QK011MusicsTest, IsOneInstance) { leveltest::expectOneInstance<QK011Musics>(); }

TEST_F(QK011MusicsTest, LeavesNoDanglingInstance) {
    leveltest::expectNoDanglingInstance<QK011Musics>(QK011Musics::FX_ENTERWATER);
}

TEST_F(QK011MusicsTest, VoiceCuesPlayBothVoiceSoundsEvenly) {
    leveltest::expectVoiceSplit<QK011Musics>(*backend, {"QK011_enter_guo_fx", "QK011_sound_drink_fx"});
}

TEST_F(QK011MusicsTest, KeysPlayTheLevelsOwnSounds) {
    EXPECT_STREQ(QK011Musics::FX_ENTERWATER, "QK011_enter_guo_fx");
    // The key lacks the "_fx" of the sound's name, so the two are not interchangeable: playing by
    // key must log the full sound name.
    EXPECT_STREQ(QK011Musics::FX_SHEEP_DRINK, "QK011_sound_drink");
    QK011Musics::instance().initMusics();
    rt::SoundEffectManager::instance().playEffect(QK011Musics::FX_ENTERWATER);
    rt::SoundEffectManager::instance().playEffect(QK011Musics::FX_SHEEP_DRINK);
    // Stops the test here if a play is missing, since the next lines index into the log.
    ASSERT_EQ(backend->log().size(), 2u);
    EXPECT_EQ(backend->log()[0].sound, "QK011_enter_guo_fx");
    EXPECT_EQ(backend->log()[1].sound, "QK011_sound_drink_fx");
}

}  // namespace

/*
 * Checks a level's sound registry: one instance, a voice cue split evenly between two sounds, and
 * keys that lead to the level's own sounds. The first three tests hand the registry type to shared
 * helpers; the last fills the registry, plays two keys and reads the recorded log.
 */
#include "levels/qk003/QK010Musics.h"

#include <gtest/gtest.h>

#include "runtime/media/SoundEffectManager.h"
#include "tests/levels/support/RegistryChecks.h"
#include "tests/runtime/media/SoundTestSupport.h"

namespace {

using lv::QK010Musics;

class QK010MusicsTest : public soundtest::RecordingTest {};

TEST_F(QK010MusicsTest, IsOneInstance) { leveltest::expectOneInstance<QK010Musics>(); }

TEST_F(QK010MusicsTest, LeavesNoDanglingInstance) {
    leveltest::expectNoDanglingInstance<QK010Musics>(QK010Musics::FX_ENTERWATER);
}

TEST_F(QK010MusicsTest, VoiceCuesPlayBothVoiceSoundsEvenly) {
    leveltest::expectVoiceSplit<QK010Musics>(*backend, {"QK010_enter_guo_fx", "QK010_sound_drink_fx"});
}

TEST_F(QK010MusicsTest, KeysPlayTheLevelsOwnSounds) {
    EXPECT_STREQ(QK010Musics::FX_ENTERWATER, "QK010_enter_guo_fx");
    // This key lacks the "_fx" ending of the sound it plays, so the two names are checked
    // separately.
    EXPECT_STREQ(QK010Musics::FX_SHEEP_DRINK, "QK010_sound_drink");
    QK010Musics::instance().initMusics();
    rt::SoundEffectManager::instance().playEffect(QK010Musics::FX_ENTERWATER);
    rt::SoundEffectManager::instance().playEffect(QK010Musics::FX_SHEEP_DRINK);
    // Stops the test here on a wrong count, since the next lines index into the log.
    ASSERT_EQ(backend->log().size(), 2u);
    EXPECT_EQ(backend->log()[0].sound, "QK010_enter_guo_fx");
    EXPECT_EQ(backend->log()[1].sound, "QK010_sound_drink_fx");
}

}  // namespace

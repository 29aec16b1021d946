/*
 * Checks a level's sound registry: one instance only, keys bound to their sounds, and a voice cue
 * shared about evenly by two sounds. The shared helpers drive the registry and read the result
 * from the fixture's recording backend.
 */
#include <gtest/gtest.h>

#include "levels/qk005/QK005Musics.h"
#include "tests/levels/support/RegistryChecks.h"

namespace {

using lv::QK005Musics;

class QK005MusicsTest : public soundtest::RecordingTest {};

TEST_F(QK005MusicsTest, IsOneInstanceAndRefusesASecond) { leveltest::expectOneInstance<QK005Musics>(); }

TEST_F(QK005MusicsTest, RegistersEachKeyWithItsOwnSound) {
    leveltest::expectKeys<QK005Musics>(*backend, {{QK005Musics::FX_ENTERWATER, "QK005_enter_guo_fx"},
                                                  {QK005Musics::FX_SHEEP_DRINK, "QK005_sound_drink_fx"}});
}

TEST_F(QK005MusicsTest, VoiceCueIsOneOfTheTwoVoiceKeysEachAboutHalfTheTime) {
    leveltest::expectVoiceSplit<QK005Musics>(*backend, {"QK005_enter_guo_fx", "QK005_sound_drink_fx"});
}

}  // namespace

/*
 * Checks a level's sound registry through helpers shared with other levels: that it has one
 * instance, that each of its three keys plays its own sound, and that the voice cue is split
 * between two of those sounds, leaving out "QK004_Kule".
 */
#include <gtest/gtest.h>

#include "levels/qk004/QK004Musics.h"
#include "tests/levels/support/RegistryChecks.h"

namespace {

using lv::QK004Musics;

class QK004MusicsTest : public soundtest::RecordingTest {};

TEST_F(QK004MusicsTest, IsOneInstanceAndRefusesASecond) { leveltest::expectOneInstance<QK004Musics>(); }

TEST_F(QK004MusicsTest, RegistersEachKeyWithItsOwnSound) {
    leveltest::expectKeys<QK004Musics>(*backend, {{QK004Musics::FX_ENTERWATER, "QK004_enter_guo_fx"},
                                                  {QK004Musics::FX_SHEEP_DRINK, "QK004_sound_drink_fx"},
                                                  {QK004Musics::FX_CHILD_KELE, "QK004_Kule"}});
}

TEST_F(QK004MusicsTest, VoiceCueIsOneOfTheTwoVoiceKeysEachAboutHalfTheTime) {
    leveltest::expectVoiceSplit<QK004Musics>(*backend, {"QK004_enter_guo_fx", "QK004_sound_drink_fx"});
}

}  // namespace

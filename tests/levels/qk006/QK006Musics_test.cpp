/*
 * Checks a level's sound registry: a second object is refused, initMusics binds four keys to their
 * sounds even over earlier bindings, and a voice cue picks between two sounds with equal chance.
 */
#include "levels/qk006/QK006Musics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"
#include "tests/levels/support/SoundRegistryTest.h"

namespace {

using lv::QK006Musics;

class QK006Sounds : public leveltest::SoundRegistryTest {};

TEST_F(QK006Sounds, OneRegistryAndASecondConstructionIsRefused) {
    QK006Musics& registry = QK006Musics::instance();
    EXPECT_EQ(&registry, &QK006Musics::instance());
    EXPECT_THAT([] { QK006Musics second; },
                testing::ThrowsMessage<std::logic_error>(testing::StrEq("Please use the static instance property.")));
}

TEST_F(QK006Sounds, EveryKeyPlaysItsOwnSoundAgainAfterAnotherTookItsPlace) {
    const leveltest::KeySound table[] = {
        {QK006Musics::FX_ENTERWATER, "QK006_enter_guo_fx"},
        {QK006Musics::FX_SHEEP_DRINK, "QK006_sound_drink_fx"},
        {QK006Musics::FX_FLASHOK, "QK006_sound_flash_fx"},
        {QK006Musics::FX_SOMTHING_ENTER, "QK006_somthing_enter_fx"},
    };
    // Puts a foreign sound under the keys first; without this the check could pass on bindings
    // left from before, and would not show that initMusics replaces them.
    for (const auto& k : table)
        rt::SoundEffectManager::instance().registerSound(k.key, rt::contentLibrary().createSound("QK006_sound_gameintro_bg"));
    QK006Musics::instance().initMusics();
    for (const auto& k : table) EXPECT_EQ(soundOf(k.key), k.symbol) << k.key;
}

TEST_F(QK006Sounds, AVoiceCueIsOneOfTheTwoVoiceKeysEachAsLikely) {
    QK006Musics::instance().initMusics();
    // An even split of 2000 cues gives about 1000 for each sound; 800 to 1200 leaves room for
    // chance but catches a lopsided choice.
    auto counts = countVoices(&QK006Musics::soundVoicePlay, 2000);
    ASSERT_EQ(counts.size(), 2u);
    for (const char* sound : {"QK006_enter_guo_fx", "QK006_sound_drink_fx"}) {
        EXPECT_GT(counts[sound], 800) << sound;
        EXPECT_LT(counts[sound], 1200) << sound;
    }
}

}  // namespace

/*
 * Checks a level's sound registry: constructing a second one throws, initMusics binds four keys to
 * their sounds whatever they held before, and a voice cue draws on three of those sounds alike.
 */
#include "levels/qk011/QK012Musics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"
#include "tests/levels/support/SoundRegistryTest.h"

namespace {

using lv::QK012Musics;

class QK012Sounds : public leveltest::SoundRegistryTest {};

TEST_F(QK012Sounds, OneRegistryAndASecondConstructionIsRefused) {
    QK012Musics& registry = QK012Musics::instance();
    EXPECT_EQ(&registry, &QK012Musics::instance());
    EXPECT_THAT([] { QK012Musics second; },
                testing::ThrowsMessage<std::logic_error>(testing::StrEq("Please use the static instance property.")));
}

TEST_F(QK012Sounds, EveryKeyPlaysItsOwnSoundAgainAfterAnotherTookItsPlace) {
    const leveltest::KeySound table[] = {
        {QK012Musics::FX_MAMA_1, "QK012_enter_guo_fx"},
        {QK012Musics::FX_MAMA_2, "QK012_sound_drink_fx"},  // the key lacks the symbol's "_fx"
        {QK012Musics::FX_MAMA_3, "QK012_mm_looksgreat"},
        {QK012Musics::FX_FLASHOK, "QK012_sound_flash_fx"},
    };
    // The four keys start on the same wrong sound, so the later check passes only if initMusics
    // has rebound them one by one.
    for (const auto& k : table)
        rt::SoundEffectManager::instance().registerSound(k.key, rt::contentLibrary().createSound("QK012_sound_gameintro_bg"));
    QK012Musics::instance().initMusics();
    for (const auto& k : table) EXPECT_EQ(soundOf(k.key), k.symbol) << k.key;
}

TEST_F(QK012Sounds, AVoiceCueIsOneOfTheThreeVoiceKeysEachAsLikely) {
    QK012Musics::instance().initMusics();
    // Three equally likely sounds in 3000 cues come to about 1000 each; the bounds of 800 and 1200
    // allow for chance.
    auto counts = countVoices(&QK012Musics::soundVoicePlay, 3000);
    ASSERT_EQ(counts.size(), 3u);
    for (const char* sound : {"QK012_enter_guo_fx", "QK012_sound_drink_fx", "QK012_mm_looksgreat"}) {
        EXPECT_GT(counts[sound], 800) << sound;
        EXPECT_LT(counts[sound], 1200) << sound;
    }
}

}  // namespace

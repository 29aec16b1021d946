/*
 * Registers sounds under string keys and plays them by key, then reads the recording backend to
 * see which sound was really started. The key and the sound's own name are separate, and the log
 * shows the latter. Playing a key returns a new channel, or null when the key is unknown, so
 * callers must check before using it.
 */
#include "runtime/media/SoundEffectManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "SoundTestSupport.h"

namespace {

using rt::SoundEffectManager;
using soundtest::Action;
using soundtest::tone;

class SoundEffectManagerTest : public soundtest::RecordingTest {
protected:
    SoundEffectManager effects;
};

TEST_F(SoundEffectManagerTest, PlaysOnceFromTheStartAtFullVolume) {
    // Key and sound name differ on purpose, so that the log check below can tell them apart.
    effects.registerSound("Assets_sound_flash_fx", tone("WJ004_sound_flash_fx", 300));
    auto channel = effects.playEffect("Assets_sound_flash_fx");
    ASSERT_TRUE(channel);
    ASSERT_EQ(backend->log().size(), 1u);
    const auto& play = backend->log()[0];
    EXPECT_EQ(play.sound, "WJ004_sound_flash_fx");
    EXPECT_EQ(play.plays, 1);
    EXPECT_EQ(play.volume, 1.0);
    clock.advance(300);
    EXPECT_FALSE(channel->playing());
}

TEST_F(SoundEffectManagerTest, PlaysOfOneKeyOverlap) {
    effects.registerSound("k", tone("drink", 300));
    auto first = effects.playEffect("k");
    clock.advance(100);
    auto second = effects.playEffect("k");
    EXPECT_TRUE(first->playing());
    EXPECT_TRUE(second->playing());
    EXPECT_EQ(backend->sounding().size(), 2u);
    // The clock is now at 300: the first play started at 0 and ends here, while the second started
    // at 100 and has 100 ms left.
    clock.advance(200);
    EXPECT_FALSE(first->playing());
    EXPECT_TRUE(second->playing());
}

TEST_F(SoundEffectManagerTest, RegisteringAKeyAgainReplacesItsSound) {
    effects.registerSound("Assets_enter_guo_fx", tone("WJ003_enter_guo_fx", 100));
    effects.registerSound("Assets_enter_guo_fx", tone("WJ005_enter_guo_fx", 100));
    effects.playEffect("Assets_enter_guo_fx");
    // One sounding entry shows that the second registration replaced the first and was not added
    // beside it.
    ASSERT_EQ(backend->sounding().size(), 1u);
    EXPECT_EQ(backend->sounding()[0].sound, "WJ005_enter_guo_fx");
}

TEST_F(SoundEffectManagerTest, UnknownKeyPlaysNothing) {
    effects.registerSound("known", tone("known", 100));
    EXPECT_FALSE(effects.hasSound("unknown"));
    EXPECT_EQ(effects.playEffect("unknown"), nullptr);
    EXPECT_TRUE(backend->log().empty());
}

TEST_F(SoundEffectManagerTest, NullSoundIsRefusedAndKeepsTheOldOne) {
    effects.registerSound("k", tone("kept", 100));
    // The refusal must come before the stored sound is touched, or the key would lose the sound it
    // had.
    EXPECT_THROW(effects.registerSound("k", nullptr), std::invalid_argument);
    effects.playEffect("k");
    EXPECT_EQ(backend->sounding().at(0).sound, "kept");
}

}  // namespace

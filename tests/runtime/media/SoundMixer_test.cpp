/*
 * Tests what acts on all playing sounds at once: the global stop and the change of backend. Both
 * end the channels as well as the voices in the backend, and the mixer must be ready for new
 * sounds right after. The mixer is static, so its state is shared by whatever plays in the
 * process.
 */
#include "runtime/media/SoundMixer.h"

#include <gtest/gtest.h>

#include "runtime/media/SoundChannel.h"
#include "runtime/media/SoundEffectManager.h"
#include "SoundTestSupport.h"

namespace {

using rt::SoundChannel;
using rt::SoundMixer;
using soundtest::Action;
using soundtest::tone;

class SoundMixerTest : public soundtest::RecordingTest {};

TEST_F(SoundMixerTest, StopAllSilencesMusicAndEffectsWithoutComplete) {
    rt::SoundEffectManager effects;
    effects.registerSound("click", tone("click", 200));
    auto music = tone("music", 1000)->play(INT_MAX, 0.5);
    auto a = effects.playEffect("click");
    auto b = effects.playEffect("click");
    int completes = 0;
    for (auto& c : {music, a, b}) c->addEventListener(SoundChannel::SOUND_COMPLETE, [&](rt::Event&) { ++completes; });

    SoundMixer::stopAll();
    EXPECT_FALSE(music->playing() || a->playing() || b->playing());
    EXPECT_TRUE(backend->sounding().empty());
    EXPECT_EQ(SoundMixer::playingCount(), 0u);
    EXPECT_EQ(count(Action::STOP_ALL), 1u);
    // The backend gets a single global stop, not one STOP for each of the three channels.
    EXPECT_EQ(count(Action::STOP), 0u);
    // Goes far past the 200 ms of the effects, so an end timer left behind by the stop would show
    // up as an END or a complete.
    clock.advance(5000);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(count(Action::END), 0u);
}

TEST_F(SoundMixerTest, SoundsStartedAfterStopAllPlay) {
    tone("old", 1000)->play();
    SoundMixer::stopAll();
    // Drops the entries of the old sound so that the log holds just what the new one causes.
    backend->clearLog();
    auto fresh = tone("new", 1000)->play();
    ASSERT_EQ(backend->sounding().size(), 1u);
    EXPECT_EQ(backend->sounding()[0].sound, "new");
    ASSERT_EQ(backend->log().size(), 1u);
    EXPECT_EQ(backend->log()[0].action, Action::PLAY);
    fresh->stop();  // a stale voice of the global stop must not be mixed up with it
    EXPECT_TRUE(backend->sounding().empty());
}

TEST_F(SoundMixerTest, ChangingTheBackendStopsWhatPlays) {
    auto channel = tone("music", 1000)->play();
    auto next = std::make_shared<rt::RecordingSoundBackend>();
    SoundMixer::useBackend(next);
    EXPECT_FALSE(channel->playing());
    // The fixture's pointer still refers to the old backend, which must have been silenced before
    // the new one took over.
    EXPECT_TRUE(backend->sounding().empty());
    tone("beep", 100)->play();
    EXPECT_EQ(next->sounding().size(), 1u);
    EXPECT_THROW(SoundMixer::useBackend(nullptr), std::invalid_argument);
}

}  // namespace

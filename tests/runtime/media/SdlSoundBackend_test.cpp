/*
 * Drives real sounds through the SDL mixer and compares the number of busy mixer channels with
 * what the test clock says should still be playing. Sounds end because the clock is advanced, so
 * no test waits in real time. The last test stands outside the fixture: it makes opening the
 * device fail and checks that playing and decoding still work.
 */
#include "runtime/media/SdlSoundBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "runtime/media/SoundChannel.h"
#include "SoundTestSupport.h"

namespace {

using rt::SoundMixer;
using soundtest::tone;

using SdlSoundBackendTest = soundtest::SdlMixerTest;

TEST_F(SdlSoundBackendTest, PlaysUntilTheClockSaysItEnded) {
    auto channel = tone("beep", 200)->play(2, 0.5);
    EXPECT_EQ(sdl->busyMixerChannels(), 1);
    channel->setVolume(1);
    // Two plays of 200 ms make 400 ms, so the channel is busy at 399 and free one millisecond
    // later.
    clock.advance(399);
    EXPECT_EQ(sdl->busyMixerChannels(), 1);
    clock.advance(1);
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(sdl->busyMixerChannels(), 0);
}

TEST_F(SdlSoundBackendTest, OverlappingSoundsGetMoreMixerChannels) {
    auto sound = tone("click", 500);
    std::vector<std::shared_ptr<rt::SoundChannel>> channels;
    for (int i = 0; i < 40; ++i) channels.push_back(sound->play());
    EXPECT_EQ(sdl->busyMixerChannels(), 40);
    EXPECT_GE(sdl->mixerChannels(), 40);
    // Stopping one overlapping play must free exactly one mixer channel and leave the other 39
    // sounding.
    channels[3]->stop();
    EXPECT_EQ(sdl->busyMixerChannels(), 39);
    SoundMixer::stopAll();
    EXPECT_EQ(sdl->busyMixerChannels(), 0);
    sound->play();
    EXPECT_EQ(sdl->busyMixerChannels(), 1);
}

TEST_F(SdlSoundBackendTest, EmptySoundIsNotSentToTheMixer) {
    auto channel = tone("nothing", 0)->play();
    EXPECT_EQ(sdl->busyMixerChannels(), 0);
    // Even a zero advance gives the clock a turn, which is enough to end a sound of no length.
    clock.advance(0);
    EXPECT_FALSE(channel->playing());
}

TEST(SoundDeviceFallbackTest, NoDeviceMeansSilentRecordingAndSoundsStillDecode) {
    // The last argument overwrites a value already in the environment; without it an inherited
    // driver name would stay in force.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    EXPECT_FALSE(SoundMixer::openDevice());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto* recording = dynamic_cast<rt::RecordingSoundBackend*>(&SoundMixer::backend());
    ASSERT_NE(recording, nullptr);
    tone("beep", 100)->play();
    tone("beep", 100)->play();
    EXPECT_EQ(recording->sounding().size(), 2u);
    EXPECT_TRUE(recording->log().empty());  // nobody reads it in a game without sound

    std::ifstream in(std::string(TEST_FIXTURES_DIR) + "/media/tone.ogg", std::ios::binary);
    std::vector<std::uint8_t> ogg(std::istreambuf_iterator<char>(in), {});
    EXPECT_NEAR(rt::Sound::fromBytes("tone", ogg)->length(), 250, 2);
    // The clock was not advanced, so both beeps still sound in the shared mixer and have to be
    // ended here.
    SoundMixer::stopAll();
}

}  // namespace

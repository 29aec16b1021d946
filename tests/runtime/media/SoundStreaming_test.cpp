// A long Ogg Vorbis sound (a music) is kept encoded and played as SDL_mixer's music, decoded
// while it plays; a short one is decoded when it is read.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "runtime/media/SdlSoundBackend.h"
#include "runtime/media/SoundChannel.h"
#include "runtime/media/SoundDecoder.h"
#include "runtime/media/SoundError.h"
#include "runtime/media/VorbisFile.h"
#include "SoundTestSupport.h"
#include "tools/soundrender/OggWriter.h"

namespace {

using rt::SoundMixer;

// `seconds` of a quiet 440 Hz tone, as Ogg Vorbis.
std::vector<std::uint8_t> oggTone(double seconds) {
    // Each mono value is pushed twice, giving interleaved stereo with the same signal on both
    // sides. One second therefore adds RATE frames but 2 * RATE floats.
    soundrender::Samples samples;
    auto frames = static_cast<std::size_t>(seconds * soundrender::Samples::RATE);
    for (std::size_t i = 0; i < frames; ++i) {
        auto v = static_cast<float>(0.2 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / soundrender::Samples::RATE));
        samples.interleaved.push_back(v);
        samples.interleaved.push_back(v);
    }
    return soundrender::encodeOggVorbis(samples);
}

TEST(SoundStreaming, LongOggStaysEncodedAndShortOggIsDecoded) {
    struct Case {
        double seconds;
        // The two lengths sit two seconds either side of the streaming limit, so the test follows
        // STREAM_FROM_MS when that changes.
        bool streamed;
    } cases[] = {{rt::SoundDecoder::STREAM_FROM_MS / 1000 + 2, true}, {rt::SoundDecoder::STREAM_FROM_MS / 1000 - 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        auto bytes = oggTone(c.seconds);
        auto sound = rt::Sound::fromBytes("tone", bytes);
        EXPECT_EQ(sound->data()->streamed(), c.streamed);
        // A sound is held in one form only: a streamed one has no decoded samples, a decoded one
        // has some.
        EXPECT_EQ(sound->data()->samples.empty(), c.streamed);
        EXPECT_NEAR(sound->length(), c.seconds * 1000, 1);
        if (c.streamed) {
            // The Ogg bytes must be kept unchanged, since they are what gets decoded during
            // playback.
            EXPECT_EQ(sound->data()->encoded, bytes);
        }
    }
}

TEST(SoundStreaming, StreamedAndWholeDecodingAgreeOnTheLength) {
    auto bytes = oggTone(12);
    auto whole = rt::SoundDecoder::decodeWhole("tone", bytes);
    EXPECT_FALSE(whole->streamed());
    // decodeWhole yields samples even for this 12 second tone, which makes it the reference.
    // decode must report the same number of frames, or the end of the sound would be computed
    // wrongly.
    EXPECT_EQ(rt::SoundDecoder::decode("tone", bytes)->frames(), whole->frames());
    // This compares interleaved values rather than frames, so both sides count two per frame.
    EXPECT_EQ(rt::VorbisFile("tone", bytes).decode().size(), whole->samples.size());
}

TEST(SoundStreaming, DamagedOggIsRefusedWithTheSoundsName) {
    auto bytes = oggTone(12);
    // Only the first 200 bytes remain, far less than 12 seconds of sound, so reading has to fail
    // at once in fromBytes and not later during playback.
    bytes.resize(200);
    try {
        rt::Sound::fromBytes("music", bytes);
        FAIL() << "a damaged file was read";
    } catch (const rt::SoundError& e) {
        EXPECT_NE(std::string(e.what()).find("sound 'music': bad OGG data"), std::string::npos) << e.what();
    }
}

class StreamedPlayback : public soundtest::SdlMixerTest {
protected:
    // The member is initialised while the fixture is constructed, before SetUp opens the device,
    // so reading a sound must not depend on an open mixer.
    std::shared_ptr<rt::Sound> music = rt::Sound::fromBytes("music", oggTone(11));
};

TEST_F(StreamedPlayback, PlaysAsTheMixersMusicUntilTheClockSaysItEnded) {
    auto channel = music->play(2, 0.5);
    EXPECT_TRUE(sdl->musicPlaying());
    // Streamed sound goes through the mixer's single music slot and takes none of its channels.
    EXPECT_EQ(sdl->busyMixerChannels(), 0);
    channel->setVolume(1);
    // Two plays of about 11000 ms end at about 22000 ms on the virtual clock. One millisecond
    // before that the music must still play, and the last millisecond ends it without waiting for
    // the audio device.
    clock.advance(2 * music->length() - 1);
    EXPECT_TRUE(sdl->musicPlaying());
    clock.advance(1);
    EXPECT_FALSE(channel->playing());
    EXPECT_FALSE(sdl->musicPlaying());
}

TEST_F(StreamedPlayback, StopAndTheGlobalStopEndTheMusic) {
    // A thousand repeats keep the music from ending by itself, so only a stop can explain the
    // silence.
    auto channel = music->play(1000);
    channel->stop();
    EXPECT_FALSE(sdl->musicPlaying());
    music->play(1000);
    // The short tone is held as samples, so stopAll has to end both the music and an ordinary
    // channel.
    soundtest::tone("click", 100)->play();
    SoundMixer::stopAll();
    EXPECT_FALSE(sdl->musicPlaying());
    EXPECT_EQ(sdl->busyMixerChannels(), 0);
}

// The mixer has one music: a second takes its place, and stopping the first leaves it playing.
TEST_F(StreamedPlayback, ASecondMusicTakesThePlaceOfTheFirst) {
    auto first = music->play(1000);
    // The second sound is a temporary and the test keeps just its channel, so playback has to go
    // on without the caller holding the sound.
    auto second = rt::Sound::fromBytes("other", oggTone(11))->play(1000);
    // The first channel lost the music when the second started. Its stop must notice that, or it
    // would silence the other sound.
    first->stop();
    EXPECT_TRUE(sdl->musicPlaying());
    second->stop();
    EXPECT_FALSE(sdl->musicPlaying());
}

}  // namespace

/*
 * Checks the life of one playing sound from start to end: loop counts, volume, stopping, the
 * complete event and the domain it was started in. Tests start a channel, advance the fake clock
 * and then compare three views: the channel's own state, the backend's log and the number of
 * completes heard. A natural end logs END and sends one complete, while a stop logs STOP and sends
 * none. Listeners are added after play() returns, so completion must not be sent from inside it.
 */
#include "runtime/media/SoundChannel.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <stdexcept>

#include "runtime/core/Domain.h"
#include "SoundTestSupport.h"

namespace {

using rt::Event;
using rt::SoundChannel;
using soundtest::Action;
using soundtest::timerAt;
using soundtest::tone;

class SoundChannelTest : public soundtest::RecordingTest {
protected:
    // Shared by the channels a test passes to countCompletes(), so it is a total and not a count
    // per channel.
    int completes = 0;
    void countCompletes(const std::shared_ptr<SoundChannel>& channel) {
        // The listener captures this fixture, so it must not be called after the test object is
        // gone.
        channel->addEventListener(SoundChannel::SOUND_COMPLETE, [this](Event&) { ++completes; });
    }
};

// A loop count and the number of plays it must cause: 0 and 1 both mean a single play, 3 means
// three.
struct LoopCase {
    int loops;
    int plays;
};
void PrintTo(const LoopCase& c, std::ostream* out) { *out << "loops " << c.loops; }

class SoundChannelLoopTest : public SoundChannelTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(SoundChannelLoopTest, PlaysTheLoopCountThenCompletesOnce) {
    auto [loops, plays] = GetParam();
    // Taken before play() so that the logged end time can be checked against start plus length.
    double t0 = clock.now();
    auto channel = tone("beep", 100)->play(loops);
    countCompletes(channel);
    ASSERT_EQ(backend->log().size(), 1u);
    EXPECT_EQ(backend->log()[0].plays, plays);

    // With 3 plays of 100 ms this goes to 299, where the sound must still run; the next
    // millisecond reaches 300 and ends it.
    clock.advance(100.0 * plays - 1);
    EXPECT_TRUE(channel->playing());
    EXPECT_EQ(completes, 0);
    clock.advance(1);
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(completes, 1);
    ASSERT_EQ(backend->log().size(), 2u);
    EXPECT_EQ(backend->log()[1].action, Action::END);
    EXPECT_EQ(backend->log()[1].time, timerAt(t0, 100.0 * plays));
    // Time well past the end shows that the complete is not sent a second time.
    clock.advance(1000);
    EXPECT_EQ(completes, 1);
}

INSTANTIATE_TEST_SUITE_P(Counts, SoundChannelLoopTest,
                         ::testing::Values(LoopCase{0, 1}, LoopCase{1, 1}, LoopCase{3, 3}));

TEST_F(SoundChannelTest, MusicLoopCountPlaysForHours) {
    // INT_MAX plays of 30000 ms come to about 6.4e13 ms, far beyond a 32-bit int, so an end time
    // computed in int would overflow and could cut the music short.
    auto channel = tone("music", 30000)->play(INT_MAX);
    countCompletes(channel);
    clock.advance(4 * 3600 * 1000.0);
    EXPECT_TRUE(channel->playing());
    EXPECT_EQ(backend->log()[0].plays, INT_MAX);
    EXPECT_EQ(completes, 0);
}

TEST_F(SoundChannelTest, VolumeChangeOnAPlayingChannelIsHeardAtOnce) {
    auto channel = tone("music", 1000)->play(0, 0.25);
    clock.advance(10);
    channel->setVolume(1);
    ASSERT_EQ(backend->log().size(), 2u);
    // The whole entry is compared, including the voice from the play entry, so the change must
    // reach the same voice and not start a new one.
    EXPECT_EQ(backend->log()[1], (rt::RecordingSoundBackend::Entry{rt::getTimer(), Action::VOLUME, backend->log()[0].voice,
                                                                   "music", 0, 1.0}));
    EXPECT_EQ(backend->sounding().at(0).volume, 1.0);

    channel->stop();
    channel->setVolume(0.5);  // remembered, nothing to be heard
    EXPECT_EQ(channel->volume(), 0.5);
    EXPECT_EQ(count(Action::VOLUME), 1u);
}

TEST_F(SoundChannelTest, BadVolumeOrLoopCountIsRefusedAndPlaysNothing) {
    auto sound = tone("beep", 100);
    struct Case {
        int loops;
        double volume;
    } cases[] = {{0, -0.1}, {0, 1.5}, {0, std::nan("")}, {-1, 1}};
    for (auto [loops, volume] : cases) EXPECT_THROW(sound->play(loops, volume), std::invalid_argument) << loops << " " << volume;
    EXPECT_TRUE(backend->log().empty());
    EXPECT_EQ(rt::SoundMixer::playingCount(), 0u);

    auto channel = sound->play(0, 0.5);
    // A refused volume must leave the old one in place, not a half-applied change.
    EXPECT_THROW(channel->setVolume(2), std::invalid_argument);
    EXPECT_EQ(channel->volume(), 0.5);
}

TEST_F(SoundChannelTest, StopEndsTheChannelWithoutComplete) {
    auto channel = tone("beep", 100)->play();
    countCompletes(channel);
    clock.advance(40);
    channel->stop();
    // Stopping twice is allowed, and the second call must not log another STOP.
    channel->stop();
    clock.advance(1000);
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(count(Action::STOP), 1u);
    EXPECT_EQ(count(Action::END), 0u);
    EXPECT_TRUE(backend->sounding().empty());
}

TEST_F(SoundChannelTest, ChannelPlaysOnWhenItsStarterDropsIt) {
    // The returned pointer is dropped at once, so the playing count of 1 shows that the caller's
    // reference is not what keeps the channel alive.
    tone("beep", 100)->play();
    EXPECT_EQ(rt::SoundMixer::playingCount(), 1u);
    clock.advance(100);
    EXPECT_EQ(count(Action::END), 1u);
    EXPECT_EQ(rt::SoundMixer::playingCount(), 0u);
}

TEST_F(SoundChannelTest, CompleteListenerCanStartTheSoundAgain) {
    auto sound = tone("beep", 100);
    std::shared_ptr<SoundChannel> second;
    auto first = sound->play();
    // Starts a new play from inside the first one's complete event, when the mixer is still busy
    // ending it. Both captured variables are references and must outlive the listener. The second
    // play runs from 100 to 200 ms.
    first->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { second = sound->play(); });
    clock.advance(100);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->playing());
    EXPECT_EQ(backend->sounding().size(), 1u);
    clock.advance(100);
    EXPECT_FALSE(second->playing());
}

TEST_F(SoundChannelTest, EmptySoundCompletesAtTheNextTurn) {
    // Five loops of nothing are still nothing, but the complete waits for the next clock turn, so
    // a listener added after play() can hear it.
    auto channel = tone("silence", 0)->play(5);
    countCompletes(channel);
    EXPECT_EQ(completes, 0);
    clock.advance(0);
    EXPECT_EQ(completes, 1);
}

class SoundChannelDomainTest : public SoundChannelTest {
protected:
    rt::Domain level{"level"};
};

TEST_F(SoundChannelDomainTest, UnloadingTheDomainStopsItsSounds) {
    auto sound = tone("voice", 500);
    std::shared_ptr<SoundChannel> levelSound, programSound;
    {
        // A channel belongs to the domain in scope when play() is called, not to the sound, so the
        // same sound can give one channel to the level and one to the program.
        rt::Domain::Scope scope(level);
        levelSound = sound->play();
    }
    countCompletes(levelSound);  // a listener of the program: it would hear a stray complete
    programSound = sound->play();
    level.unload();
    EXPECT_FALSE(levelSound->playing());
    EXPECT_TRUE(programSound->playing());
    // The single STOP is the level's channel; the single END below is the program's, which runs
    // out its 500 ms.
    EXPECT_EQ(count(Action::STOP), 1u);
    clock.advance(1000);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(count(Action::END), 1u);
}

TEST_F(SoundChannelDomainTest, SoundStartedInAnUnloadedDomainNeverPlays) {
    level.unload();
    rt::Domain::Scope scope(level);
    // play() still returns a channel here, so callers can use it without a null check, but it is
    // already ended and the backend hears nothing.
    auto channel = tone("voice", 500)->play();
    EXPECT_FALSE(channel->playing());
    EXPECT_TRUE(backend->log().empty());
}

}  // namespace

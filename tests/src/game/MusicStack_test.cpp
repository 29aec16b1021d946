/*
 * Drives the background music stack directly, without modules, and checks what is heard after each
 * sequence of pushes and pops. The top entry is the one that plays: a push silences what was
 * playing, and taking the top away restarts the entry below. Two tables carry most cases, one for
 * the order of entries and one for how a music's own volume meets the global one. The stack and
 * the global volume are static, so each test relies on the teardown to leave them as they were.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Domain.h"
#include "runtime/core/Scheduler.h"
#include "runtime/media/SoundChannel.h"
#include "src/game/GameBackgroundSoundManager.h"
#include "tests/src/game/RecordedMusic.h"

namespace {

using kit::GameBackgroundSoundManager;
using kit::GameBackgroundSoundManager_internal;

// One call on the stack: a push of the named sound, or a pop of it when push is false.
struct Step {
    bool push;
    std::string sound;
};
Step push(const std::string& s) { return {true, s}; }
Step pop(const std::string& s) { return {false, s}; }

// heardAfter is what sounds once all steps are done; startedByLastStep holds only what the final
// step set going, so an undisturbed top gives an empty list.
struct StackCase {
    std::string label;
    std::vector<Step> steps;
    std::vector<std::string> heardAfter;
    std::vector<std::string> startedByLastStep;
};

// GoogleTest finds this by argument type and prints the label in place of the raw bytes of the
// case.
void PrintTo(const StackCase& c, std::ostream* os) { *os << c.label; }

class MusicStackTest : public RecordedMusic, public ::testing::WithParamInterface<StackCase> {};

TEST_P(MusicStackTest, TopPlaysAndOnlyLeavingTopRestartsTheOneBelow) {
    const auto& c = GetParam();
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        // Drops the starts of the earlier steps just before the last one runs.
        if (i + 1 == c.steps.size()) output->clearLog();
        const Step& s = c.steps[i];
        if (s.push) GameBackgroundSoundManager_internal::pushSound(sound(s.sound));
        else GameBackgroundSoundManager_internal::popSound(sound(s.sound));
    }
    EXPECT_EQ(heard(), c.heardAfter);
    EXPECT_EQ(started(), c.startedByLastStep);
    // The current sound is null exactly when the case expects silence.
    EXPECT_EQ(GameBackgroundSoundManager::getCurrentBackgroundSound() != nullptr, !c.heardAfter.empty());
}

// With A, B, A on the stack, popping A takes the upper entry and restarts B; popping B then leaves
// the lower A, which starts again. The labels become test names, so they must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sequences, MusicStackTest,
    ::testing::Values(
        StackCase{"PushPlaysTheNewTopOnly", {push("A"), push("B")}, {"B"}, {"B"}},
        StackCase{"PopBelowTopLeavesTopUndisturbed", {push("A"), push("B"), push("C"), pop("B")}, {"C"}, {}},
        StackCase{"PopTopThenRestartsTheBottom", {push("A"), push("B"), push("C"), pop("B"), pop("C")}, {"A"}, {"A"}},
        StackCase{"UnknownPopChangesNothing", {push("A"), pop("B")}, {"A"}, {}},
        StackCase{"PopOfEmptyStack", {pop("A")}, {}, {}},
        StackCase{"PopOfTheLastLeavesSilence", {push("A"), pop("A")}, {}, {}},
        StackCase{"SameMusicTwiceLosesItsTopmostEntry", {push("A"), push("B"), push("A"), pop("A")}, {"B"}, {"B"}},
        StackCase{"SameMusicTwiceKeepsItsLowerEntry", {push("A"), push("B"), push("A"), pop("A"), pop("B")}, {"A"},
                  {"A"}}),
    [](const auto& info) { return info.param.label; });

TEST_F(RecordedMusic, PushingStopsEverySoundOfTheProgram) {
    // The effect plays outside the stack, yet the push stops it too.
    auto effect = sound("effect")->play();
    GameBackgroundSoundManager_internal::pushSound(sound("A"));
    EXPECT_FALSE(effect->playing());
    EXPECT_EQ(heard(), std::vector<std::string>{"A"});
}

TEST_F(RecordedMusic, MusicLoopsUntilTheStackStopsIt) {
    // Holding the channel from the push shows that this very play goes on, not a later restart.
    auto channel = GameBackgroundSoundManager_internal::pushSound(sound("A"));
    rt::Scheduler::instance().advance(1000);  // twenty plays of the 50 ms sound
    EXPECT_TRUE(channel->playing());
}

// The heard volume is the smaller of the two: own 0.8 under global 0.3 gives 0.3, and raising the
// global one to 0.6 gives 0.6. Own 0.5 goes to 0 when muted and comes back to 0.5, not 1.
struct VolumeCase {
    std::string label;
    double own;
    double globalAtStart;
    double startVolume;
    std::vector<std::pair<double, double>> globalThenHeard;
};

void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.label; }

class MusicVolumeTest : public RecordedMusic, public ::testing::WithParamInterface<VolumeCase> {
protected:
    void TearDown() override {
        // The last case ends at 0.6, which later tests would otherwise start with.
        GameBackgroundSoundManager::setVolume(1);
        RecordedMusic::TearDown();
    }
};

TEST_P(MusicVolumeTest, GlobalVolumeCapsTheMusicAndAppliesAtOnce) {
    const auto& c = GetParam();
    GameBackgroundSoundManager::setVolume(c.globalAtStart);
    GameBackgroundSoundManager_internal::pushSound(sound("A"), c.own);
    EXPECT_DOUBLE_EQ(volumeOf("A"), c.startVolume);
    for (auto [global, expected] : c.globalThenHeard) {
        // No new push follows, so the change has to reach the music already playing.
        GameBackgroundSoundManager::setVolume(global);
        EXPECT_DOUBLE_EQ(GameBackgroundSoundManager::volume(), global);
        EXPECT_DOUBLE_EQ(volumeOf("A"), expected) << "after setting " << global;
    }
}

INSTANTIATE_TEST_SUITE_P(Volumes, MusicVolumeTest,
                         ::testing::Values(VolumeCase{"MutedStartsSilentAndUnmuteIsHeardAtOnce", 1, 0, 0, {{1, 1}}},
                                           VolumeCase{"QuietMusicStaysQuietAfterUnmute", 0.5, 1, 0.5, {{0, 0}, {1, 0.5}}},
                                           VolumeCase{"LowerGlobalVolumeWins", 0.8, 0.3, 0.3, {{0.6, 0.6}}}),
                         [](const auto& info) { return info.param.label; });

TEST_F(RecordedMusic, VolumeOutsideItsRangeIsRefusedAndChangesNothing) {
    GameBackgroundSoundManager_internal::pushSound(sound("A"));
    // NaN compares false with everything, so a check written only as below 0 or above 1 would let
    // it through.
    for (double bad : {-0.1, 1.5, std::nan("")}) {
        EXPECT_THROW(GameBackgroundSoundManager::setVolume(bad), std::invalid_argument) << bad;
        EXPECT_THROW(GameBackgroundSoundManager_internal::pushSound(sound("B"), bad), std::invalid_argument) << bad;
    }
    EXPECT_THROW(GameBackgroundSoundManager_internal::pushSound(nullptr), std::invalid_argument);
    EXPECT_DOUBLE_EQ(GameBackgroundSoundManager::volume(), 1);
    EXPECT_EQ(heard(), std::vector<std::string>{"A"});
    // Nothing of B went on the stack: taking A away leaves silence.
    GameBackgroundSoundManager_internal::popSound(sound("A"));
    EXPECT_EQ(heard(), std::vector<std::string>{});
}

// A level's removal restarts the music below from inside the level's code; that music belongs
// to the program and must outlive the level's content file.
TEST_F(RecordedMusic, MusicRestartedFromContentCodeOutlivesTheContent) {
    // Pushed outside the level's scope, so this music is the program's from the start.
    GameBackgroundSoundManager_internal::pushSound(sound("menu"));
    rt::Domain level("swfs/QK_001.so");
    {
        rt::Domain::Scope levelCode(level);
        GameBackgroundSoundManager_internal::pushSound(sound("level"));
        // The menu music restarts here, while the level's domain is the current one.
        GameBackgroundSoundManager_internal::popSound(sound("level"));
    }
    // If the restarted play belonged to the level, unloading would end it and nothing would be
    // heard.
    level.unload();
    EXPECT_EQ(heard(), std::vector<std::string>{"menu"});
}

}  // namespace

#pragma once
// Checks every level's sound registry must pass, run in the level's test program over its art.
//
//   TEST_F(QK004MusicsTest, Keys) {
//       leveltest::expectKeys<QK004Musics>(*backend, {{QK004Musics::FX_CHILD_KELE, "QK004_Kule"}, ...});
//   }
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/media/RecordingSoundBackend.h"
#include "runtime/media/SoundEffectManager.h"
#include "tests/runtime/media/SoundTestSupport.h"

namespace leveltest {

// How often each sound started, by name.
inline std::map<std::string, int> started(const rt::RecordingSoundBackend& output) {
    std::map<std::string, int> plays;
    for (const auto& e : output.log())
        if (e.action == soundtest::Action::PLAY) ++plays[e.sound];
    return plays;
}

// One instance, the same at every read; a second construction refused with the fixed message.
template <class Registry>
void expectOneInstance() {
    Registry& registry = Registry::instance();
    EXPECT_EQ(&Registry::instance(), &registry);
    try {
        Registry second;
        ADD_FAILURE() << "a second registry was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Please use the static instance property.");
    }
    EXPECT_EQ(&Registry::instance(), &registry);
}

// A registry made and dropped before anyone asked for instance() leaves no instance behind that
// points at it. Runs in a fresh process, where no registry exists yet.
template <class Registry>
void expectNoDanglingInstance(const char* someKey) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            { Registry own; }
            Registry::instance().initMusics();
            std::exit(rt::SoundEffectManager::instance().hasSound(someKey) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// initMusics() gives each key its symbol's sound, replacing what another level put there.
template <class Registry>
void expectKeys(rt::RecordingSoundBackend& output, const std::map<std::string, std::string>& symbolOfKey) {
    auto& effects = rt::SoundEffectManager::instance();
    for (const auto& [key, symbol] : symbolOfKey) effects.registerSound(key, soundtest::tone("another level's", 10));
    Registry::instance().initMusics();
    output.clearLog();
    std::map<std::string, int> expected;
    for (const auto& [key, symbol] : symbolOfKey) {
        effects.playEffect(key);
        ++expected[symbol];
    }
    EXPECT_EQ(started(output), expected);
}

// soundVoicePlay() plays exactly one of the voice sounds per call, each about as often.
template <class Registry>
void expectVoiceSplit(rt::RecordingSoundBackend& output, const std::vector<std::string>& voices) {
    Registry::instance().initMusics();
    output.clearLog();
    constexpr int CALLS = 600;
    for (int i = 0; i < CALLS; ++i) Registry::soundVoicePlay();
    auto plays = started(output);
    int total = 0;
    for (const auto& [sound, n] : plays) total += n;
    EXPECT_EQ(total, CALLS);
    EXPECT_EQ(plays.size(), voices.size());
    // Five standard deviations either side of an even share.
    double share = 1.0 / voices.size(), spread = 5 * std::sqrt(CALLS * share * (1 - share));
    for (const auto& voice : voices) EXPECT_NEAR(plays[voice], CALLS * share, spread) << voice;
}

}  // namespace leveltest

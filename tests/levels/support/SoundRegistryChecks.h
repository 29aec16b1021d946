#pragma once
// What every level's sound registry must do, checked on the registry class a level test names:
//
//   TEST_F(QK010MusicsTest, IsOneInstance) { leveltest::expectOneInstance<lv::QK010Musics>(); }
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/media/RecordingSoundBackend.h"
#include "runtime/media/SoundEffectManager.h"

namespace leveltest {

// instance() gives one registry, and a second construction fails without replacing it.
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

// Every voice cue plays exactly one of the voice sounds, each about as often as the others.
template <class Registry>
void expectEvenVoiceCues(const rt::RecordingSoundBackend& backend, const std::vector<std::string>& sounds) {
    Registry::instance().initMusics();
    const int calls = 1000 * static_cast<int>(sounds.size());
    for (int i = 0; i < calls; ++i) Registry::soundVoicePlay();
    int total = 0;
    for (const auto& sound : sounds) {
        int n = 0;
        for (const auto& e : backend.log()) n += e.action == rt::RecordingSoundBackend::Action::PLAY && e.sound == sound;
        EXPECT_NEAR(n, 1000, 120) << sound;
        total += n;
    }
    EXPECT_EQ(total, calls);
}

}  // namespace leveltest

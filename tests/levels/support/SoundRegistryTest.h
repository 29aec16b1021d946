#pragma once
// For the tests of a level's sound registry: what a key plays on the runtime's sound-effect
// manager, and how the level's voice cues fall over many draws.
//
//   class QK006Sounds : public leveltest::SoundRegistryTest {};
//   TEST_F(QK006Sounds, ...) { lv::QK006Musics::instance().initMusics(); EXPECT_EQ(soundOf(key), symbol); }
#include <functional>
#include <map>
#include <string>

#include "runtime/media/SoundEffectManager.h"
#include "tests/runtime/media/SoundTestSupport.h"

namespace leveltest {

struct KeySound {
    const char* key;
    const char* symbol;
};

class SoundRegistryTest : public soundtest::RecordingTest {
protected:
    // The name of the sound that one play of `key` starts, "" for none.
    std::string soundOf(const std::string& key) {
        backend->clearLog();
        rt::SoundEffectManager::instance().playEffect(key);
        return played();
    }
    // How many times each sound started over `draws` calls of `cue`; every call must start one.
    std::map<std::string, int> countVoices(const std::function<void()>& cue, int draws) {
        std::map<std::string, int> counts;
        for (int i = 0; i < draws; ++i) {
            backend->clearLog();
            cue();
            EXPECT_EQ(plays(), 1) << "a voice cue starts exactly one sound";
            ++counts[played()];
        }
        return counts;
    }

private:
    int plays() const {
        int n = 0;
        for (const auto& e : backend->log()) n += e.action == soundtest::Action::PLAY;
        return n;
    }
    std::string played() const {
        for (const auto& e : backend->log())
            if (e.action == soundtest::Action::PLAY) return e.sound;
        return "";
    }
};

}  // namespace leveltest

#pragma once
// A silent sound output that records what is heard, an empty music stack, and short test sounds.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/media/RecordingSoundBackend.h"
#include "runtime/media/Sound.h"
#include "runtime/media/SoundMixer.h"
#include "src/game/GameBackgroundSoundManager_internal.h"

class RecordedMusic : public ::testing::Test {
protected:
    using Action = rt::RecordingSoundBackend::Action;

    void SetUp() override {
        rt::SoundMixer::useBackend(output);
        kit::GameBackgroundSoundManager_internal::reset();
    }
    void TearDown() override {
        kit::GameBackgroundSoundManager_internal::reset();
        rt::SoundMixer::useBackend(std::make_shared<rt::RecordingSoundBackend>(false));
    }

    // One sound object per name, as a module keeps its music.
    std::shared_ptr<rt::Sound> sound(const std::string& name) {
        auto& s = sounds[name];
        if (!s) s = rt::Sound::fromRecipe(name, nlohmann::json::parse(R"({"notes": [{"pitch": "C5", "duration": 50}]})"));
        return s;
    }

    // Names of what sounds now, in the order it started.
    std::vector<std::string> heard() const {
        std::vector<std::string> names;
        for (const auto& v : output->sounding()) names.push_back(v.sound);
        return names;
    }
    double volumeOf(const std::string& name) const {
        for (const auto& v : output->sounding())
            if (v.sound == name) return v.volume;
        ADD_FAILURE() << name << " is not heard";
        return -1;
    }
    // Names of the sounds started from their beginning since the log was last cleared.
    std::vector<std::string> started() const {
        std::vector<std::string> names;
        for (const auto& e : output->log())
            if (e.action == Action::PLAY) names.push_back(e.sound);
        return names;
    }

    std::shared_ptr<rt::RecordingSoundBackend> output = std::make_shared<rt::RecordingSoundBackend>();
    std::map<std::string, std::shared_ptr<rt::Sound>> sounds;
};

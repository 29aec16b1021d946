#pragma once
// Shared by the sound tests: a fresh recording backend per test and sounds of exact length.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "runtime/core/Scheduler.h"
#include "runtime/media/RecordingSoundBackend.h"
#include "runtime/media/SdlSoundBackend.h"
#include "runtime/media/Sound.h"
#include "runtime/media/SoundMixer.h"

namespace soundtest {

using Action = rt::RecordingSoundBackend::Action;

// A constant signal `ms` long (the sample rate makes whole milliseconds exact for multiples of 10).
inline std::shared_ptr<rt::Sound> tone(const std::string& name, double ms) {
    auto data = std::make_shared<rt::SoundData>();
    data->name = name;
    data->samples.assign(static_cast<std::size_t>(std::lround(ms * rt::SoundData::RATE / 1000)) * rt::SoundData::CHANNELS, 1000);
    return std::make_shared<rt::Sound>(data);
}

// getTimer() at `ms` after the moment `from` of the virtual clock.
inline std::int64_t timerAt(double from, double ms) { return static_cast<std::int64_t>(std::floor(from + ms)); }

class RecordingTest : public ::testing::Test {
protected:
    void SetUp() override { rt::SoundMixer::useBackend(backend); }
    void TearDown() override { rt::SoundMixer::stopAll(); }

    std::size_t count(Action action) const {
        std::size_t n = 0;
        for (const auto& e : backend->log()) n += e.action == action;
        return n;
    }

    std::shared_ptr<rt::RecordingSoundBackend> backend = std::make_shared<rt::RecordingSoundBackend>();
    rt::Scheduler& clock = rt::Scheduler::instance();
};

// Through SDL_mixer on SDL's silent driver, as in CI.
class SdlMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(rt::SoundMixer::openDevice());
        sdl = dynamic_cast<rt::SdlSoundBackend*>(&rt::SoundMixer::backend());
        ASSERT_NE(sdl, nullptr);
    }
    void TearDown() override { rt::SoundMixer::useBackend(std::make_shared<rt::RecordingSoundBackend>()); }

    rt::SdlSoundBackend* sdl = nullptr;
    rt::Scheduler& clock = rt::Scheduler::instance();
};

}  // namespace soundtest

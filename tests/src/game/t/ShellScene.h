#pragma once
// The shell's screens on a phone: a design stage of 512 x 375 on a 1024 x 600 screen (so
// the stage is stretched 2 across and 1.6 down), a fresh storage folder for the stored level
// flags, a pointer and a recording sound output. Level clips are drawn here as 100 x 60 boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/input/PointerDriver.h"
#include "src/data/IO.h"
#include "src/game/t/GameConfigBase.h"
#include "src/layout/GameInfo.h"
#include "src/layout/GameInfo_internal.h"
#include "src/property/PropertyManager.h"
#include "tests/runtime/media/SoundTestSupport.h"
#include "tests/support/AppStorage.h"

namespace shelltest {

constexpr int SCREEN_W = 1024;
constexpr int SCREEN_H = 600;

inline std::shared_ptr<rt::MovieClip> clip(const std::string& name, int frames, double w = 100, double h = 60) {
    auto timeline = std::make_shared<rt::Timeline>();
    timeline->frames.resize(frames);
    auto c = rt::MovieClip::create(timeline);
    c->setName(name);
    c->graphics().beginFill(0x33aa55);
    c->graphics().drawRect(0, 0, w, h);
    c->graphics().endFill();
    return c;
}

inline rt::Value level(std::optional<rt::Value> enabled = std::nullopt) {
    rt::Record entry;
    entry.set("swf", "QK.so");
    if (enabled) entry.set("enabled", *enabled);
    return entry;
}

class ShellScene : public soundtest::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        kit::GameInfo_internal::reset();
        kit::DeviceFacts facts;
        facts.osString = "Android";
        facts.dpi = 320;
        facts.fullScreenWidth = SCREEN_W;
        facts.fullScreenHeight = SCREEN_H;
        kit::GameInfo::init(stage, 512, 375, false, facts);
        kit::GameConfigBase::LEVELS = {level(), level(false), level(false)};
        kit::GameConfigBase::LEVELS_LAYOUT_TYPE = 1;
    }
    void TearDown() override {
        kit::PropertyManager::dispose();
        kit::GameInfo_internal::reset();
        kit::GameConfigBase::LEVELS.clear();
        kit::GameConfigBase::LEVELS_LAYOUT_TYPE = 1;
        RecordingTest::TearDown();
    }

    static void complete(int n) { kit::IO::writeData("level" + std::to_string(n) + "_completed", true); }

    AppStorage storage{"kit-shell"};
    const std::filesystem::path& dir = storage.dir();
    std::shared_ptr<rt::Stage> stage = rt::Stage::create(512, 375);
    rt::PointerDriver pointer{stage};
};

}  // namespace shelltest

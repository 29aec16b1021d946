#pragma once
// A module host on the stage over a level-select page, with the fixture levels "level1"
// (LevelA) and "level2" (LevelB) and the fixture smart game registered, a recording host shell,
// a 512 x 375 design stage on an Android phone.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "runtime/content/ContentLoader.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Stage.h"
#include "src/game/MainBase.h"
#include "src/layout/GameInfo.h"
#include "src/layout/GameInfo_internal.h"
#include "tests/src/api/RecordingHost.h"

// The host with its registration and next-level steps open to the tests.
class TestHost : public kit::MainBase {
public:
    using MainBase::addLevel;
    using MainBase::addSmartGame;
    using MainBase::nextLevel;
    using MainBase::preLevel;
};

class ModuleHostFixture : public ::testing::Test {
protected:
    static constexpr const char* LEVEL_A = "LevelA";
    static constexpr const char* LEVEL_B = "LevelB";
    static constexpr const char* GAME = levelfixture::SMART_GAME_ID;

    void SetUp() override {
        start(debug(), os());
        levelSelect->setName("levelSelect");
        host->push(levelSelect);
    }

    void TearDown() override {
        stage->removeChildren();
        for (const auto& id : {"level1", "level2", "level3"})
            if (auto level = host->getLevel(id)) level->dispose();
        if (auto game = host->getSmartGame(GAME)) game->dispose();
        closeTurns();
        testing_host::freshRun();
        kit::GameInfo_internal::reset();
    }

    // The device and mode of the run; a fixture may pick others.
    virtual std::string os() const { return "Android 14"; }
    virtual bool debug() const { return false; }

    void start(bool debug, const std::string& os) {
        kit::GameInfo_internal::reset();
        kit::DeviceFacts facts;
        facts.osString = os;
        facts.dpi = 160;
        facts.fullScreenWidth = 1024;
        facts.fullScreenHeight = 750;
        kit::GameInfo::init(stage, 512, 375, debug, facts);
        testing_host::freshRun();
        recorder.install();
        levelfixture::clearRecords();
        stage->addChild(host);
        host->addLevel(std::make_shared<kit::LevelModule>("level1", "HostLevel_A"));
        host->addLevel(std::make_shared<kit::LevelModule>("level2", "HostLevel_B"));
        host->addSmartGame(std::make_shared<kit::SmartGameModule>(GAME, "HostSmartGame"));
    }

    static void wait(double ms) { rt::Scheduler::instance().advance(ms); }
    static void nextTurn() { wait(0); }
    // The loading delay and the loader's report at the turn after it.
    static void arrive() {
        wait(kit::LoaderModule::LOAD_DELAY_MS);
        nextTurn();
    }
    // A slide takes 0.4 s: 24 frames at 60 frames a second.
    static void finishSlides() { rt::Scheduler::instance().advanceFrames(30); }
    // The turn that releases an unloaded file's objects and the frame whose end unmaps its code.
    static void closeTurns() {
        nextTurn();
        rt::Scheduler::instance().advanceFrames(1);
    }

    static bool mapped(const std::string& file) {
        std::string path = rt::ContentLoader::pathOf(std::string("swfs/") + file);
        void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (h) dlclose(h);
        return h != nullptr;
    }

    // Enters a level and lets its content arrive and the slide end.
    void play(const std::string& id) {
        host->enterLevel(id);
        arrive();
        finishSlides();
    }

    std::vector<rt::Value> sent(const std::string& name) const {
        std::vector<rt::Value> out;
        for (const auto& m : recorder.received)
            if (m.name == name) out.push_back(m.argument);
        return out;
    }
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const auto& a : sent("LUMIVO_SHOW_INFO")) {
            EXPECT_EQ(a["delay"].asInt(), kit::LoaderModule::TOAST_MS);
            out.push_back(a["info"].asText());
        }
        return out;
    }
    std::vector<rt::Value> tracked() const {
        std::vector<rt::Value> out;
        for (const auto& a : sent("LUMIVO_GOOGLE_ANALYTICS")) {
            EXPECT_EQ(a["key"].asText(), "ulevelcomp_time");
            EXPECT_EQ(a["toHXKit"], rt::Value(true));
            out.push_back(a["data"]);
        }
        return out;
    }

    static levelfixture::Record& record(const std::string& id) { return levelfixture::record(id); }
    static void command(const std::string& id, const std::string& what) { levelfixture::command(id, what); }

    std::shared_ptr<rt::Stage> stage = rt::Stage::create(512, 375);
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    std::shared_ptr<rt::Sprite> levelSelect = rt::Sprite::create();
    testing_host::RecordingHost recorder;
};

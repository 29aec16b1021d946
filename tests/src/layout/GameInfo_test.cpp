/*
 * GameInfo keeps its state in static form, and the first init fills it: it measures the device,
 * makes the timer and frame registries, and wipes the store when the debug flag is set. Each test
 * therefore starts and ends with a reset and points the system services at a temporary directory
 * of its own. When init gets no facts, it takes them from those services, so they must be
 * configured before it.
 */
#include "src/layout/GameInfo.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "runtime/core/Scheduler.h"
#include "runtime/system/SystemServices.h"
#include "src/data/IO.h"
#include "src/layout/GameInfo_internal.h"

namespace {

using kit::GameInfo;

kit::DeviceFacts androidPhone() {
    kit::DeviceFacts f;
    f.osString = "Android";
    f.dpi = 240;
    f.fullScreenWidth = 960;
    f.fullScreenHeight = 640;
    return f;
}

class GameInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "gameinfo-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs the string's own
        // buffer, and the path is taken only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        rt::SystemSettings settings;
        settings.dataDir = dir / "data";
        settings.descriptorFile = dir / "application.xml";
        rt::SystemServices::instance().configure(settings);
        kit::GameInfo_internal::reset();
    }
    void TearDown() override {
        kit::GameInfo_internal::reset();
        // The default settings return before the directory goes, so that no later test is left
        // with paths into it.
        rt::SystemServices::instance().configure({});
        std::filesystem::remove_all(dir);
    }

    std::shared_ptr<rt::Stage> stage = rt::Stage::create(512, 375);
    std::filesystem::path dir;
};

TEST_F(GameInfoTest, BeforeInitNothingIsMeasured) {
    EXPECT_EQ(GameInfo::stage(), nullptr);
    EXPECT_TRUE(std::isnan(GameInfo::screenWidth()));
    EXPECT_EQ(GameInfo::stageScaleX(), 1);
    EXPECT_EQ(GameInfo::dpiScaleFactor(), 1);
    EXPECT_FALSE(GameInfo::debug());
    EXPECT_EQ(GameInfo::timerManager(), nullptr);
    EXPECT_EQ(GameInfo::enterFrameManager(), nullptr);
}

TEST_F(GameInfoTest, OnlyTheFirstInitCounts) {
    GameInfo::init(stage, 512, 375, false, androidPhone());
    auto timers = GameInfo::timerManager();

    // Every value differs from the first call, so one that got through would show: 480 dpi would
    // turn the factor from 1.5 into 3.
    auto other = androidPhone();
    other.fullScreenWidth = 2048;
    other.dpi = 480;
    GameInfo::init(rt::Stage::create(800, 600), 800, 600, true, other);
    GameInfo::init(rt::Stage::create(800, 600), 800, 600);

    EXPECT_EQ(GameInfo::stage(), stage);
    EXPECT_EQ(GameInfo::stageOriginalWidth(), 512);
    EXPECT_EQ(GameInfo::screenWidth(), 960);
    EXPECT_EQ(GameInfo::dpiScaleFactor(), 1.5);
    EXPECT_FALSE(GameInfo::debug());
    EXPECT_EQ(GameInfo::timerManager(), timers);
    ASSERT_NE(GameInfo::enterFrameManager(), nullptr);
    EXPECT_EQ(GameInfo::enterFrameManager()->stage(), stage);
}

TEST_F(GameInfoTest, MeasuresWhatThePlatformReports) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before init reads it.
    std::ofstream(dir / "application.xml") << "<application>\n  <id>com.example.care</id>\n"
                                              "  <aspectRatio>portrait</aspectRatio>\n"
                                              "  <versionNumber>4.5.6</versionNumber>\n</application>\n";
    // Starting from the current settings keeps the data directory and descriptor path from SetUp.
    rt::SystemSettings settings = rt::SystemServices::instance().settings();
    settings.device.os = "Android 14";
    settings.device.dpi = 320;
    settings.device.screenWidth = 1280;
    settings.device.screenHeight = 800;
    settings.device.language = "zh-CN";
    rt::SystemServices::instance().configure(settings);

    GameInfo::init(stage, 512, 375, false);

    EXPECT_EQ(GameInfo::appPackageID(), std::string(GameInfo::PACKAGE_PREFIX) + "com.example.care");
    EXPECT_EQ(GameInfo::appAspectRatio(), "portrait");
    EXPECT_EQ(GameInfo::appVersion(), "4.5.6");
    // The portrait descriptor turns 1280 x 800 into 800 x 1280, and 320 dpi is the last value that
    // gives 2.
    EXPECT_EQ(GameInfo::screenWidth(), 800);
    EXPECT_EQ(GameInfo::screenHeight(), 1280);
    EXPECT_EQ(GameInfo::dpiScaleFactor(), 2);
    EXPECT_TRUE(GameInfo::isCN());
}

TEST_F(GameInfoTest, DebugFlagWipesTheStore) {
    kit::IO::writeData("level1_completed", true);
    // Without proof that the value was stored, finding it empty after init would show nothing.
    ASSERT_EQ(kit::IO::readData("level1_completed"), rt::Value(true));

    GameInfo::init(stage, 512, 375, true, androidPhone());

    EXPECT_TRUE(GameInfo::debug());
    EXPECT_EQ(kit::IO::readData("level1_completed"), rt::Value());
}

TEST_F(GameInfoTest, RegistriesRunFromInit) {
    GameInfo::init(stage, 512, 375, false, androidPhone());
    int seconds = 0, frames = 0;
    GameInfo::timerManager()->registerCallback("s", [&] { ++seconds; });
    GameInfo::enterFrameManager()->registerCallback("f", [&] { ++frames; });

    // Three frames and 1000 ms make about 1.05 seconds, enough for one tick of the timer but not
    // two. The second step may run frames too, hence only a lower bound for them.
    rt::Scheduler::instance().advanceFrames(3);
    rt::Scheduler::instance().advance(1000);

    EXPECT_EQ(seconds, 1);
    EXPECT_GE(frames, 3);
}

TEST_F(GameInfoTest, InitWithoutAStageIsRefused) {
    EXPECT_THROW(GameInfo::init(nullptr, 512, 375, false, androidPhone()), std::invalid_argument);
    // The refusal must leave no half-made state: the registries do not exist afterwards.
    EXPECT_EQ(GameInfo::timerManager(), nullptr);
}

}  // namespace

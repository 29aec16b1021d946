#pragma once
// The real game, started as the `game` executable starts it, on a headless stage of 512 x 375
// shown on a 1024 x 750 Android phone screen: a fresh storage folder, a content folder of the
// test's own (empty until a test places content files in its swfs/), no host in the slot (a
// recording host a test may install), and an opener that writes each address it is handed into opened.txt beside itself.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameMain.h"
#include "app/MainProgram.h"
#include "runtime/app/HeadlessHarness.h"
#include "runtime/content/ContentLoader.h"
#include "runtime/content/ContentManifest.h"
#include "runtime/core/Chance.h"
#include "runtime/display/Stage.h"
#include "runtime/system/SystemServices.h"
#include "src/game/t/GameConfigBase_internal.h"
#include "src/layout/GameInfo_internal.h"
#include "src/property/PropertyManager.h"
#include "tests/runtime/media/SoundTestSupport.h"
#include "tests/src/api/RecordingHost.h"

namespace gametest {

constexpr int SCREEN_W = 1024;
constexpr int SCREEN_H = 750;

class GameRun : public soundtest::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        testing_host::freshRun();
        // Each run of a test meets the same draws: the same customers, sounds and pauses.
        rt::seedChance(1);
        std::string pattern = (std::filesystem::temp_directory_path() / "kit-game-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        std::filesystem::create_directories(dir / "content" / "swfs");
        rt::ContentLoader::setContentFolder((dir / "content").string());
        settings.dataDir = dir / "data";
        settings.device.os = "Android 13";
        settings.device.dpi = 320;
        settings.device.screenWidth = SCREEN_W;
        settings.device.screenHeight = SCREEN_H;
        settings.opener = recordingOpener().string();
        kit::GameInfo_internal::reset();
    }

    void TearDown() override {
        if (game) stage->removeChild(game);
        game.reset();
        kit::GameConfigBase_internal::setGameMain(nullptr);
        kit::PropertyManager::dispose();
        kit::GameInfo_internal::reset();
        testing_host::freshRun();
        rt::SystemServices::instance().configure({});
        rt::ContentLoader::setContentFolder(std::filesystem::path(TEST_OUT_DIR).string());
        std::filesystem::remove_all(dir);
        RecordingTest::TearDown();
    }

    // Starts the game as the executable does, on the device of `settings`.
    void start() {
        rt::SystemServices::instance().configure(settings);
        startMainProgram(stage);
        ASSERT_EQ(stage->numChildren(), 1);
        game = std::dynamic_pointer_cast<GameMain>(stage->getChildAt(0));
        ASSERT_NE(game, nullptr);
    }

    // Places a content file of the build's swfs/ folder under another name in the test's folder,
    // listed in the folder's manifest as the loader wants it.
    void placeContent(const std::string& built, const std::string& as) const {
        auto placed = dir / "content" / "swfs" / (as + ".so");
        std::filesystem::copy_file(std::filesystem::path(TEST_OUT_DIR) / "swfs" / (built + ".so"), placed);
        rt::ContentManifest::record(placed.parent_path(), placed.filename(), rt::ContentManifest::entryOf(placed));
    }

    // Taps a named object and lets the clock run on until what it starts has settled.
    void tap(const std::string& name, double thenMs = 1000) {
        harness.pointer().clickOn(name);
        harness.advance(thenMs);
    }

    // The addresses the opener was handed, once every opener started has finished.
    std::vector<std::string> opened() const {
        while (::waitpid(-1, nullptr, 0) > 0) {
        }
        std::ifstream in(dir / "opened.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::filesystem::path dir;
    rt::SystemSettings settings;  // a test may change them before start()
    testing_host::RecordingHost host;
    std::shared_ptr<rt::Stage> stage = rt::Stage::create(GameMain::DESIGN_WIDTH, GameMain::DESIGN_HEIGHT);
    rt::HeadlessHarness harness{stage, SCREEN_W, SCREEN_H};
    std::shared_ptr<GameMain> game;

private:
    std::filesystem::path recordingOpener() const {
        auto script = dir / "opener.sh";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/opened.txt\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        return script;
    }
};

}  // namespace gametest

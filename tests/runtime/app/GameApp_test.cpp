/*
 * Checks how parsed flags, a settings file and the program's own description merge into system
 * settings, and what a headless run leaves behind when it succeeds or fails. The runs go through
 * GameApp::run with a string stream for errors, so both the exit code and the message can be
 * compared. They share the process-wide SystemServices, which the last test configures anew at its
 * end.
 */
#include "runtime/app/GameApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/display/Shape.h"
#include "runtime/system/SystemServices.h"

namespace rt {
namespace {

const GameApp::Program program{"Test Game", "test-game", 100, 50, {}};

TEST(GameApp, FlagsOverrideTheSettingsFile) {
    const std::string file = std::string(TEST_OUT_DIR) + "/gameapp_settings.json";
    std::ofstream(file) << R"({"appId": "from-file", "device": {"os": "Android 9", "dpi": 160, "language": "fr"}})";
    // The density is given twice, and the flag's 264 wins over the file's 160. The file's appId
    // wins over the program's "test-game", while the name, which the file lacks, comes from the
    // program.
    GameOptions o = GameOptions::parse({"--settings", file, "--dpi", "264", "--screen", "800x600", "--data-dir", "/tmp/x"});
    const SystemSettings s = GameApp::systemSettings(o, program);
    EXPECT_EQ(s.appId, "from-file");
    EXPECT_EQ(s.appName, "Test Game");
    EXPECT_EQ(s.device.os, "Android 9");
    EXPECT_EQ(s.device.dpi, 264);
    EXPECT_EQ(s.device.language, "fr");
    EXPECT_EQ(s.device.screenWidth, 800);
    EXPECT_EQ(s.device.windowHeight, 600);
    EXPECT_EQ(s.dataDir, "/tmp/x");
}

TEST(GameApp, HeadlessRunWritesTheLastFrame) {
    const std::string png = std::string(TEST_OUT_DIR) + "/gameapp_headless.png";
    // A picture left by an earlier run would let the size check at the end pass with nothing
    // written.
    std::filesystem::remove(png);
    GameApp::Program p = program;
    bool started = false;
    p.start = [&](const std::shared_ptr<Stage>& stage) {
        started = true;
        // The stage keeps the program's design width of 100, while the full-screen width is that
        // of the 300-pixel screen.
        EXPECT_EQ(stage->stageWidth(), 100);
        EXPECT_EQ(stage->fullScreenWidth(), 300);
    };
    std::ostringstream err;
    EXPECT_EQ(GameApp::run(GameOptions::parse({"--headless", "2", "--png", png, "--screen", "300x200"}), p, err), 0);
    EXPECT_TRUE(started);
    EXPECT_EQ(err.str(), "");
    EXPECT_GT(std::filesystem::file_size(png), 0u);
}

TEST(GameApp, FailuresAreOneLine) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    const Case cases[] = {
        {{"--settings", "/no/such/settings.json", "--headless", "1"}, "/no/such/settings.json"},
        {{"--host", "/no/such/libhost.so", "--headless", "1"}, "/no/such/libhost.so"},
        {{"--headless", "1", "--png", "/no/such/folder/f.png"}, "/no/such/folder/f.png"},
    };
    for (const Case& c : cases) {
        std::ostringstream err;
        EXPECT_EQ(GameApp::run(GameOptions::parse(c.args), program, err), 1);
        const std::string line = err.str();
        EXPECT_EQ(line.rfind("game: ", 0), 0u) << line;
        EXPECT_NE(line.find(c.mentions), std::string::npos) << line;
        // The first newline must also be the last character, so a second line or a missing line
        // end fails.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
    }
    SystemServices::instance().configure({});
}

}  // namespace
}  // namespace rt

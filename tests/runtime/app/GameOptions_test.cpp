/*
 * Pins down how command-line arguments become a GameOptions, from the values used without flags to
 * the errors for bad input. Most tests pass a list without the program name; the last uses the
 * argc and argv form. Bad input arrives as std::invalid_argument, whose text is compared whole, so
 * a change of wording breaks these tests.
 */
#include "runtime/app/GameOptions.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(GameOptions, DefaultsAreALandscapeTabletWindow) {
    GameOptions o = GameOptions::parse(std::vector<std::string>{});
    EXPECT_EQ(o.screenWidth, 1024);
    EXPECT_EQ(o.screenHeight, 750);
    // An option that was not given tests false here, which cannot be confused with a given value
    // because parse refuses 0 for both frames and density.
    EXPECT_FALSE(o.headlessFrames);
    EXPECT_FALSE(o.dpi);
    EXPECT_FALSE(o.help);
}

TEST(GameOptions, EveryFlagReachesItsField) {
    GameOptions o = GameOptions::parse({"--screen", "960x640", "--dpi", "240", "--os", "iPad OS 16", "--lang", "zh",
                                        "--data-dir", "/tmp/d", "--host", "./libhost.so", "--headless", "3",
                                        "--png", "out.png", "--settings", "s.json"});
    EXPECT_EQ(o.screenWidth, 960);
    EXPECT_EQ(o.screenHeight, 640);
    EXPECT_EQ(o.dpi, 240);
    EXPECT_EQ(o.os, "iPad OS 16");
    EXPECT_EQ(o.language, "zh");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.hostLibrary, "./libhost.so");
    EXPECT_EQ(o.headlessFrames, 3);
    EXPECT_EQ(o.pngPath, "out.png");
    EXPECT_EQ(o.settingsFile, "s.json");
}

TEST(GameOptions, BadInputNamesTheFlag) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Some rows are nearly right: "0x750" has the proper form but no width, "10x20px" has
    // characters left over after a valid size, and "--png" has its value but lacks the flag it
    // depends on.
    const Case cases[] = {
        {{"--screen", "1024"}, "--screen expects WIDTHxHEIGHT in pixels (e.g. 1024x750), got '1024'"},
        {{"--screen", "0x750"}, "--screen expects WIDTHxHEIGHT in pixels (e.g. 1024x750), got '0x750'"},
        {{"--screen", "10x20px"}, "--screen expects WIDTHxHEIGHT in pixels (e.g. 1024x750), got '10x20px'"},
        {{"--dpi", "-3"}, "--dpi expects a density above 0 (e.g. 240), got '-3'"},
        {{"--headless", "two"}, "--headless expects a whole number above 0, got 'two'"},
        {{"--headless", "0"}, "--headless expects a whole number above 0, got '0'"},
        {{"--lang"}, "--lang needs a value (see --help)"},
        {{"--fullscreen"}, "unknown option '--fullscreen' (see --help)"},
        {{"--png", "a.png"}, "--png is only used with --headless N"},
    };
    for (const Case& c : cases) {
        try {
            GameOptions::parse(c.args);
            // Reached only when parse returns without throwing; the flag in the message tells
            // which row was accepted.
            ADD_FAILURE() << "accepted " << c.args[0];
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

TEST(GameOptions, ArgvSkipsTheProgramName) {
    // The count of 2 includes "game". The cast only fits the array to main's argument type, and
    // the literals behind it must not be written to.
    const char* argv[] = {"game", "--help"};
    EXPECT_TRUE(GameOptions::parse(2, const_cast<char**>(argv)).help);
}

}  // namespace
}  // namespace rt

#pragma once
// The `game` executable's command line. Device emulation flags let a desktop stand in for a phone
// or a tablet; the headless flags run a build without a display.
#include <optional>
#include <string>
#include <vector>

namespace rt {

struct GameOptions {
    int screenWidth = 1024;
    int screenHeight = 750;
    std::optional<double> dpi;
    std::optional<std::string> os;
    std::optional<std::string> language;
    std::optional<std::string> dataDir;
    std::optional<std::string> hostLibrary;
    // A JSON settings file (see SystemSettingsFile); the flags above override what it says.
    std::optional<std::string> settingsFile;
    // Frames to run on the virtual clock without a window; nothing means: open the window.
    std::optional<int> headlessFrames;
    std::string pngPath = "frame.png";
    bool help = false;

    // Throws std::invalid_argument naming the flag and what it expects.
    static GameOptions parse(const std::vector<std::string>& args);
    static GameOptions parse(int argc, char** argv);
    static const char* usage();
};

}  // namespace rt

#pragma once
// The level content files of the build, which its level folders name in LEVEL_CONTENT_FILES
// (cmake/LevelContentFiles.cmake), their places among the game's levels, and how long the steps
// of a visit to one of them take on the virtual clock.
#include <sstream>
#include <string>
#include <vector>

#include "app/GameConfig.h"

namespace leveltour {

// From the tap on the level's button: the page's slide, the loading screen's second, the load.
constexpr double ENTERING_MS = 1500;
// A few seconds of play; some levels keep Home dead while their opening runs (2.6 s at most).
constexpr double PLAY_MS = 3000;
// From the tap on Home: the slide back, at whose end the level is disposed and its file unloaded.
constexpr double LEAVING_MS = 600;

// "QK_002", "QK_004", ...
inline std::vector<std::string> builtLevels() {
    std::vector<std::string> files;
    std::istringstream in(LEVEL_CONTENT_FILES);
    for (std::string file; std::getline(in, file, ',');)
        if (!file.empty()) files.push_back(file);
    return files;
}

// The file's place among the game's levels (kit::GameConfig::LEVELS), from 1; 0 for none.
inline int levelNumber(const std::string& file) {
    const auto& levels = kit::GameConfig::LEVELS;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].asRecord().find("swf")->asText() == file + kit::GameConfig::CONTENT_EXTENSION)
            return static_cast<int>(i) + 1;
    return 0;
}

// The level-select button of level `number`.
inline std::string levelButton(int number) { return "level_" + std::to_string(number); }

}  // namespace leveltour

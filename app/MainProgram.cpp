/*
 * Reads the store links before creating the entry object, because its screens are handed the links
 * during creation.
 */
#include "MainProgram.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "GameConfig.h"
#include "GameMain.h"
#include "runtime/system/SystemServices.h"

namespace {

// The store links are settings shipped beside the game; without the file the defaults stand.
void loadStoreLinks() {
    std::error_code ec;
    // Resolves the executable itself, so the working directory does not matter.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return;
    auto file = exe.parent_path() / kit::GameConfig::LINKS_FILE;
    if (!std::filesystem::exists(file, ec)) return;
    try {
        kit::GameConfig::loadLinks(file, rt::SystemServices::instance().addressOpener());
    } catch (const std::exception& e) {
        // loadLinks() checks both fields before assigning either, so one bad link leaves both
        // defaults.
        std::cerr << "game: " << e.what() << " (the default store links are used)\n";
    }
}

}  // namespace

void startMainProgram(const std::shared_ptr<rt::Stage>& stage) {
    loadStoreLinks();
    stage->addChild(GameMain::create(stage));
}

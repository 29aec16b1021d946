#pragma once
// The real game toured level by level: each level content file the build makes, placed in the
// game's content folder, entered from the level select as a player does it (with the levels
// before it finished, so that its button is open) and left by the level's Home button.
//
//   class Tour : public leveltour::LevelTour {};
//   TEST_P(Tour, ...) { enter(); ...; leaveByHome(); }
//   INSTANTIATE_TEST_SUITE_P(Levels, Tour, testing::ValuesIn(leveltour::builtLevels()), leveltour::fileName);
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/frame/LevelFrame.h"
#include "runtime/content/ContentLoader.h"
#include "src/data/IO.h"
#include "src/game/LevelBase.h"
#include "tests/app/GameRun.h"
#include "tests/app/levels/BuiltLevels.h"

namespace leveltour {

inline std::string fileName(const testing::TestParamInfo<std::string>& info) { return info.param; }

class LevelTour : public gametest::GameRun, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        GameRun::SetUp();
        chooseDevice();
        number = levelNumber(file);
        ASSERT_GT(number, 0) << file << " is none of the game's levels (kit::GameConfig::LEVELS)";
        placeContent(file, file);
        start();
        for (int n = 1; n < number; ++n) kit::IO::writeData("level" + std::to_string(n) + "_completed", true);
        tap("start_mc");
    }

    // A tour on another device changes `settings` here, before the game starts.
    virtual void chooseDevice() {}

    // Taps the level's button on the level select and lets the loading screen and the slide pass.
    void enter() { tap(button(), ENTERING_MS); }

    // The level on screen, or none.
    std::shared_ptr<kit::LevelBase> level() const {
        auto holder = game->currentLevel();
        return holder ? std::dynamic_pointer_cast<kit::LevelBase>(holder->content()) : nullptr;
    }

    // Taps the Home button of the level (the first "HomeBtn" on the stage, which must be the level's)
    // and lets the slide back pass.
    void leaveByHome() {
        auto home = harness.pointer().find("HomeBtn");
        auto shown = level();
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(isUnder(*home, *shown)) << "the first HomeBtn on the stage is not the level's";
        shown.reset();  // an object of the file's classes held here would keep it mapped
        home.reset();
        tap("HomeBtn", LEAVING_MS);
    }

    // Whether the object and all its parents are visible and not transparent.
    static bool shown(const rt::DisplayObject& object) {
        if (!object.visible() || object.alpha() <= 0) return false;
        for (auto o = object.parent(); o; o = o->parent())
            if (!o->visible() || o->alpha() <= 0) return false;
        return true;
    }

    // Whether the level's music is one of the sounds that sound now.
    bool musicSounds(const std::string& levelID) const {
        for (const auto& voice : backend->sounding())
            if (voice.sound == levelID + lv::LevelFrame::MUSIC_SUFFIX) return true;
        return false;
    }

    // Whether the code of the level's content file is mapped into the program.
    bool mapped() const {
        std::string path = rt::ContentLoader::pathOf("swfs/" + file);
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (handle) dlclose(handle);
        return handle != nullptr;
    }

    std::string button() const { return levelButton(number); }

    const std::string file = GetParam();
    int number = 0;

private:
    static bool isUnder(const rt::DisplayObject& object, const rt::DisplayObject& ancestor) {
        for (auto o = object.parent(); o; o = o->parent())
            if (o.get() == &ancestor) return true;
        return false;
    }
};

}  // namespace leveltour

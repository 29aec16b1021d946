#pragma once
// A level-select art of tests/fixtures/layouts on the design stage of 512 x 375, stretched onto a
// 1024 x 600 screen (2 across, 1.6 down), with a pointer, a headless renderer and the level
// items the screen would make: one per "levelN" clip of each "page_N".
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/app/HeadlessHarness.h"
#include "runtime/content/ArtFolder.h"
#include "runtime/content/SymbolLibrary.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/system/SystemServices.h"
#include "src/game/t/GameBaseEvent.h"
#include "src/game/t/GameConfigBase.h"
#include "src/game/t/LevelItem.h"
#include "src/game/t/PageItem.h"
#include "src/game/t/levelslayout/DesignPoints.h"
#include "src/layout/GameInfo.h"
#include "src/layout/GameInfo_internal.h"
#include "src/property/PropertyManager.h"
#include "tests/runtime/media/SoundTestSupport.h"
#include "tests/support/DeviceScreen.h"

namespace layouttest {

constexpr double W = 512, H = 375;

inline const rt::SymbolLibrary& art() {
    static rt::ArtFolder folder(TEST_FIXTURES_DIR "/layouts/library.json");
    static rt::SymbolLibrary library("tests/fixtures/layouts", folder.art());
    return library;
}

class LayoutScene : public soundtest::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "layouts-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        rt::SystemSettings settings;
        settings.dataDir = dir / "data";
        rt::SystemServices::instance().configure(settings);
        testsupport::useScreen(stage, {.width = 1024, .height = 600, .dpi = 160});
    }
    void TearDown() override {
        levels.clear();
        pages.clear();
        kit::PropertyManager::dispose();
        kit::GameInfo_internal::reset();
        rt::SystemServices::instance().configure({});
        std::filesystem::remove_all(dir);
        RecordingTest::TearDown();
    }

    // Puts the art on the stage and makes its pages and level items, as the level-select screen does.
    void show(const std::string& symbol, int layoutType) {
        kit::GameConfigBase::LEVELS_LAYOUT_TYPE = layoutType;
        screen = art().createSprite(symbol);
        stage->addChild(screen);
        for (int p = 1; auto page = std::dynamic_pointer_cast<rt::MovieClip>(screen->getChildByName("page_" + std::to_string(p))); ++p) {
            pages.push_back(std::make_shared<kit::PageItem>(page));
            for (int i = 0; i < page->numChildren(); ++i)
                if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(page->getChildAt(i)); clip && !clip->name().empty())
                    levels.push_back(std::make_shared<kit::LevelItem>(clip));
        }
        for (auto& level : levels)
            level->addEventListener(kit::GameBaseEvent::LEVEL_SELECTED, [this, n = level->levelIndex()](rt::Event&) { selected.push_back(n); });
    }

    std::shared_ptr<rt::MovieClip> page(int n) const { return pages.at(n - 1)->ui(); }
    std::shared_ptr<rt::MovieClip> card(int n) const { return levels.at(n - 1)->ui(); }
    static rt::Point onStage(const rt::DisplayObject& o) { return o.localToGlobal({0, 0}); }
    void advance(double ms) { clock.advance(ms); }
    // A press, moves in steps and a release, as a finger drags; a click follows when press and
    // release hit the same object.
    void drag(rt::Point from, rt::Point to, int steps = 5) {
        pointer.press(from.x, from.y);
        for (int i = 1; i <= steps; ++i)
            pointer.move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        pointer.release(to.x, to.y);
    }

    std::filesystem::path dir;
    std::shared_ptr<rt::Stage> stage = rt::Stage::create(512, 375);
    rt::PointerDriver pointer{stage};
    std::shared_ptr<rt::Sprite> screen;
    std::vector<std::shared_ptr<kit::PageItem>> pages;
    std::vector<std::shared_ptr<kit::LevelItem>> levels;
    std::vector<int> selected;
};

}  // namespace layouttest

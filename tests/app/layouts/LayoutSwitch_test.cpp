// The real game started with each level-select layout in its configuration: start is tapped, the
// slide ends, and the level-select screen shows the levels where that layout puts them, with the
// first level (the first not completed) tappable there. Each screen is left as a PNG to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/GameConfig.h"
#include "runtime/display/MovieClip.h"
#include "src/game/t/levelslayout/DesignPoints.h"
#include "src/game/t/levelslayout/LayoutBase.h"
#include "src/game/t/levelslayout/LayoutTypes.h"
#include "tests/app/GameRun.h"

namespace {

using kit::DesignPoints;
using kit::LayoutTypes;

constexpr double W = 512, H = 375;
// A 16:9 phone, so that the design stage is stretched more across than down.
constexpr int PHONE_W = 1334, PHONE_H = 750;

class LayoutSwitch : public gametest::GameRun {
protected:
    void TearDown() override {
        kit::GameConfig::LEVELS_LAYOUT_TYPE = configured;
        GameRun::TearDown();
    }

    // Starts the game with `type` as its layout, taps start and waits for the slide and for the
    // layout's own scroll or turn to the first level.
    void startWith(int type) {
        kit::GameConfig::LEVELS_LAYOUT_TYPE = type;
        settings.device.screenWidth = PHONE_W;
        settings.device.screenHeight = PHONE_H;
        start();
        harness.advance(1600);
        tap("start_mc", 2500);
        ASSERT_EQ(game->uiStack()->length(), 2);
    }

public:
    std::shared_ptr<rt::DisplayObject> find(const std::string& name) { return harness.pointer().find(name); }
    rt::Point onStage(const std::string& name) { return find(name)->localToGlobal({0, 0}); }
    rt::Rectangle boundsOf(const std::string& name) { return find(name)->getBounds(nullptr); }
    // The middle of the card row, 10 points down with the page of the card layouts.
    static double cardRowY() { return H / 2 + DesignPoints::down(kit::LayoutBase::CARD_PAGE_TOP_POINTS); }

private:
    const int configured = kit::GameConfig::LEVELS_LAYOUT_TYPE;
};

struct Switch {
    const char* name;
    int type;
    // Checks where the layout has put the pages and levels.
    std::function<void(LayoutSwitch&)> expectPlaces;
};

class EachLayout : public LayoutSwitch, public ::testing::WithParamInterface<Switch> {};

TEST_P(EachLayout, StartsTheGameWithTheLevelsWhereTheLayoutPutsThem) {
    const Switch& s = GetParam();
    startWith(s.type);
    std::filesystem::create_directories(TEST_OUT_DIR);
    rt::HeadlessHarness phone(stage, PHONE_W, PHONE_H);
    phone.capture(std::string(TEST_OUT_DIR) + "/game-layout-" + s.name + ".png");
    s.expectPlaces(*this);

    auto b = boundsOf("level_1");
    ASSERT_TRUE(b.left() >= 0 && b.right() <= W && b.top() >= 0 && b.bottom() <= H) << "level 1 lies on the stage";
    harness.pointer().click(b.x + b.width / 2, b.y + b.height * 0.8);
    EXPECT_EQ(game->currentLevelIndex(), 1) << "a tap on level 1 enters it";
}

void fixedPage(LayoutSwitch& t);
void centredPage(LayoutSwitch& t);
void pages(LayoutSwitch& t);
void cardRow(LayoutSwitch& t);
void cardGrid(LayoutSwitch& t);
void singleCard(LayoutSwitch& t);
void tower(LayoutSwitch& t);

INSTANTIATE_TEST_SUITE_P(Types, EachLayout,
                         ::testing::Values(Switch{"fixed", LayoutTypes::FIX_SCREEN, fixedPage},
                                           Switch{"centred", LayoutTypes::CENTER, centredPage},
                                           Switch{"pages", LayoutTypes::MULTIPLE_SCENE, pages},
                                           Switch{"cardRow", LayoutTypes::CARD, cardRow},
                                           Switch{"cardGrid", LayoutTypes::CARD4001, cardGrid},
                                           Switch{"singleCard", LayoutTypes::CARD4002, singleCard},
                                           Switch{"tower", LayoutTypes::SKYSCRAPER, tower}),
                         [](const auto& info) { return std::string(info.param.name); });

void fixedPage(LayoutSwitch& t) {
    auto p = t.onStage("page_1");
    EXPECT_NEAR(p.x, 0, 1e-9);
    EXPECT_NEAR(p.y, 0, 1e-9);
    auto level = t.onStage("level_1");
    EXPECT_NEAR(level.x, 146, 1e-9) << "where the art has it";
    EXPECT_NEAR(level.y, 90, 1e-9);
}

void centredPage(LayoutSwitch& t) {
    auto page = t.boundsOf("page_1");
    EXPECT_NEAR(page.width, W - DesignPoints::across(20), 1e-6);
    EXPECT_NEAR(page.x + page.width / 2, W / 2, 1e-6);
    EXPECT_NEAR(page.y + page.height / 2, H / 2, 1e-6);
}

void pages(LayoutSwitch& t) {
    EXPECT_TRUE(t.find("page_1")->visible());
    EXPECT_FALSE(t.find("page_2")->visible());
    EXPECT_FALSE(t.find("page_3")->visible());
    auto level = t.onStage("level_1");
    EXPECT_NEAR(level.x, 156, 1e-9);
    EXPECT_NEAR(level.y, 185, 1e-9);
}

void cardRow(LayoutSwitch& t) {
    auto first = t.onStage("level_1");
    EXPECT_NEAR(first.x, W / 2, 1e-6) << "the first card stands in the middle";
    EXPECT_NEAR(first.y, t.cardRowY(), 1e-6);
    auto second = t.boundsOf("level_2");
    EXPECT_GT(second.left(), t.boundsOf("level_1").right()) << "the next card waits to the right";
    EXPECT_NEAR(t.find("level_2")->alpha(), 0.7, 1e-9);
}

void cardGrid(LayoutSwitch& t) {
    rt::Rectangle grid = t.boundsOf("level_1");
    for (int n = 2; n <= 9; ++n) grid = grid.unionWith(t.boundsOf("level_" + std::to_string(n)));
    EXPECT_NEAR(grid.x + grid.width / 2, W / 2, 1) << "the grid is centred across";
    EXPECT_GE(grid.left(), 0);
    EXPECT_LE(grid.right(), W);
    EXPECT_LE(grid.bottom(), H);
    EXPECT_NEAR(t.onStage("level_6").y, t.onStage("level_1").y + DesignPoints::down(10) +
                                                  t.boundsOf("level_1").height,
                1) << "two rows of five";
}

void singleCard(LayoutSwitch& t) {
    auto card = t.onStage("level_1");
    EXPECT_NEAR(card.x, W / 2, 1e-6);
    EXPECT_NEAR(card.y, t.cardRowY(), 1e-6);
    for (int n = 2; n <= 9; ++n) EXPECT_FALSE(t.find("level_" + std::to_string(n))->visible()) << n;
}

void tower(LayoutSwitch& t) {
    auto page = t.boundsOf("page_1");
    EXPECT_NEAR(page.bottom(), H, 1e-6) << "level 1 is at the foot of the tower, so it stays on the ground";
    EXPECT_NEAR(page.x + page.width / 2, W / 2, 1e-6);
    EXPECT_GT(page.height, 2 * H);
}

}  // namespace

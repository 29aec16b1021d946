/*
 * Checks the two layouts that show a single fixed page, one at the origin in its drawn size and
 * one fitted to the width and centred. Both keep the first page, take the others out of the art,
 * and throw when given no page. The fixture builds its art in code, and each test hands the same
 * pages and levels to a new layout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "src/game/t/levelslayout/CenterLayout.h"
#include "src/game/t/levelslayout/FixScreenLayout.h"
#include "src/layout/GameInfo.h"
#include "tests/src/game/t/ShellScene.h"

namespace {

using kit::LevelItem;
using kit::PageItem;
using shelltest::clip;

// Art with three pages of 200 x 100 drawn away from the origin, hidden, and one level per page.
class LevelPages : public shelltest::ShellScene {
protected:
    // Pages start hidden and off the origin, page 1 at 30, 40, so that a visible page at 0, 0 can
    // only be the layout's work.
    void SetUp() override {
        ShellScene::SetUp();
        stage->addChild(art);
        for (int k = 1; k <= 3; ++k) {
            auto page = clip("page_" + std::to_string(k), 1, 200, 100);
            page->setX(30 * k);
            page->setY(40);
            page->setVisible(false);
            auto button = clip("level_" + std::to_string(k), 3);
            page->addChild(button);
            art->addChild(page);
            pages.push_back(std::make_shared<PageItem>(page));
            levels.push_back(std::make_shared<LevelItem>(button));
        }
    }
    // Page numbers count from 1. A dropped page loses its parent but lives on, since pages still
    // holds it.
    bool inArt(int page) const { return pages[page - 1]->ui()->parent() == art; }

    std::shared_ptr<rt::Sprite> art = rt::Sprite::create();
    std::vector<std::shared_ptr<PageItem>> pages;
    std::vector<std::shared_ptr<LevelItem>> levels;
};

TEST_F(LevelPages, FixedScreenShowsTheFirstPageAtTheOriginAndDropsTheOthers) {
    kit::FixScreenLayout layout;
    EXPECT_EQ(layout.currentPage(), nullptr);
    layout.layout(pages, levels);
    const auto& first = pages[0]->ui();
    EXPECT_EQ(layout.currentPage(), pages[0]);
    EXPECT_TRUE(first->visible());
    EXPECT_EQ(first->x(), 0);
    EXPECT_EQ(first->y(), 0);
    EXPECT_EQ(first->scaleX(), 1);
    EXPECT_TRUE(inArt(1));
    EXPECT_FALSE(inArt(2));
    EXPECT_FALSE(inArt(3));
    // Level 3 belongs to a page that was dropped; refreshing to it must not move the page on show.
    layout.refreshUI(levels[2]);
    EXPECT_EQ(first->x(), 0);
}

TEST_F(LevelPages, CentredLayoutFitsTheFirstPageToTheWidthLessTwentyPointsAndCentresIt) {
    kit::CenterLayout layout;
    layout.layout(pages, levels);
    const auto& first = *pages[0]->ui();
    // The points become screen pixels through the dpi factor, then stage units through the stretch
    // across.
    double margin = 20 * kit::GameInfo::dpiScaleFactor() / kit::GameInfo::stageScaleX();
    // The 20 points are the total for both sides, so the centred page has 10 on each.
    EXPECT_NEAR(first.width(), 512 - margin, 1e-9);
    EXPECT_NEAR(first.x() + first.width() / 2, 256, 1e-9);
    EXPECT_NEAR(first.y() + first.height() / 2, 187.5, 1e-9);
    // On the screen the page keeps the 2 : 1 of its art, whatever the stretch of the stage.
    double onScreen = first.width() * kit::GameInfo::stageScaleX() / (first.height() * kit::GameInfo::stageScaleY());
    EXPECT_NEAR(onScreen, 2, 1e-9);
    EXPECT_EQ(layout.currentPage(), pages[0]);
    EXPECT_FALSE(inArt(2));
}

TEST_F(LevelPages, ArtWithoutPagesCannotBeLaidOut) {
    kit::FixScreenLayout fixed;
    kit::CenterLayout centred;
    // The levels are passed in as usual, so it is the empty page list alone that causes the error.
    EXPECT_THROW(fixed.layout({}, levels), std::logic_error);
    EXPECT_THROW(centred.layout({}, levels), std::logic_error);
}

}  // namespace

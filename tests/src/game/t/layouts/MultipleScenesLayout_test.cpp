/*
 * Checks the layout that shows one full-stage page at a time and slides to the next or previous
 * one by arrows. A tap starts a slide during which two pages are visible and further taps are
 * ignored; the current arrows' state is updated only when it ends. Tests therefore let 350 ms pass
 * between taps. With fewer than two pages layout() throws and leaves both the layout and the stage
 * as they were.
 */
#include "src/game/t/levelslayout/MultipleScenesLayout.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "src/game/t/levelslayout/LayoutArrow.h"
#include "src/game/t/levelslayout/LayoutTypes.h"
#include "tests/src/game/t/layouts/LayoutScene.h"

namespace {

using kit::DesignPoints;
using kit::LayoutTypes;
using kit::MultipleScenesLayout;
using layouttest::H;
using layouttest::W;

// Three full-stage pages, each with two buttons.
class Scenes : public layouttest::LayoutScene {
protected:
    void SetUp() override {
        LayoutScene::SetUp();
        show("Layouts_Scenes_C", LayoutTypes::MULTIPLE_SCENE);
        layout.layout(pages, levels);
    }
    void tap(const rt::Sprite& arrow) {
        rt::Point p = onStage(arrow);
        pointer.click(p.x, p.y);
    }
    // Adds up the visible flags: 1 at rest, 2 while one page replaces another.
    int shownPages() const {
        int n = 0;
        for (const auto& p : pages) n += p->ui()->visible();
        return n;
    }
    // The arrow's picture is a child that could take a tap by itself, so mouseChildren has to
    // follow mouseEnabled.
    void expectArrow(const rt::Sprite& arrow, bool live) {
        EXPECT_EQ(arrow.mouseEnabled(), live);
        EXPECT_EQ(arrow.mouseChildren(), live);
        EXPECT_DOUBLE_EQ(arrow.alpha(), live ? 0.8 : 0.2);
    }

    MultipleScenesLayout layout;
};

TEST_F(Scenes, ShowsTheFirstPageWithArrowsAtTheEdges) {
    EXPECT_EQ(layout.type(), 3);
    EXPECT_EQ(layout.currentPage(), pages[0]);
    EXPECT_EQ(shownPages(), 1);
    EXPECT_DOUBLE_EQ(page(1)->x(), 0);
    ASSERT_TRUE(kit::GameInfo::isPad()) << "a 1024 x 600 screen at 160 dpi is a pad, so the arrows are 1.4 x 40 points";
    // Across and down are converted separately because the stage is stretched unevenly; 40 points
    // times 1.4 is 56 points each way.
    double w = DesignPoints::across(40) * 1.4, h = DesignPoints::down(40) * 1.4;
    for (const auto& arrow : {layout.nextButton(), layout.previousButton()}) {
        EXPECT_NEAR(arrow->width(), w, 1e-9);
        EXPECT_NEAR(arrow->height(), h, 1e-9);
        EXPECT_DOUBLE_EQ(arrow->y(), H / 2);
        EXPECT_EQ(arrow->parent(), screen);
        auto bounds = arrow->getBounds(arrow.get());
        // This must hold for the previous arrow as well, whose picture is turned by 180 degrees.
        EXPECT_NEAR(bounds.x + bounds.width / 2, 0, 1e-9) << "the picture is centred on the arrow's origin";
    }
    // An arrow's x is its centre, so half its width and a margin of 10 points are taken from the
    // edge.
    EXPECT_DOUBLE_EQ(layout.nextButton()->x(), W - w / 2 - DesignPoints::across(10));
    EXPECT_DOUBLE_EQ(layout.previousButton()->x(), w / 2 + DesignPoints::across(10));
    // The last child is drawn on top, which keeps the pages from covering the arrow.
    EXPECT_EQ(screen->getChildAt(screen->numChildren() - 1), layout.previousButton());
    EXPECT_DOUBLE_EQ(layout.previousButton()->getChildAt(0)->rotation(), 180);
    expectArrow(*layout.nextButton(), true);
    expectArrow(*layout.previousButton(), false);
}

TEST_F(Scenes, NextSlidesTheFollowingPageInAndIgnoresTapsMeanwhile) {
    tap(*layout.nextButton());
    advance(150);
    EXPECT_GT(page(2)->x(), 0);
    EXPECT_LT(page(1)->x(), 0);
    EXPECT_EQ(shownPages(), 2);
    // The next arrow is still live at this point, so it is the running slide that blocks the tap.
    // If it counted, the flow would head for the third page instead of resting on the second.
    tap(*layout.nextButton());
    tap(*layout.previousButton());
    expectArrow(*layout.previousButton(), false);  // the arrows change only at the end of the slide
    advance(200);
    EXPECT_EQ(layout.currentPage(), pages[1]);
    EXPECT_DOUBLE_EQ(page(2)->x(), 0);
    EXPECT_EQ(shownPages(), 1);
    expectArrow(*layout.nextButton(), true);
    expectArrow(*layout.previousButton(), true);
}

TEST_F(Scenes, EndsAreInertBothWays) {
    for (int i = 0; i < 2; ++i) {
        tap(*layout.nextButton());
        advance(350);
    }
    EXPECT_EQ(layout.currentPage(), pages[2]);
    expectArrow(*layout.nextButton(), false);
    tap(*layout.nextButton());
    // A direct call gets past the disabled arrow and so tests the layout's own check for the last
    // page.
    layout.nextPage();
    advance(350);
    EXPECT_EQ(layout.currentPage(), pages[2]);

    tap(*layout.previousButton());
    advance(100);
    EXPECT_LT(page(2)->x(), 0) << "the preceding page comes in from the left";
    EXPECT_GT(page(3)->x(), 0);
    advance(250);
    EXPECT_EQ(layout.currentPage(), pages[1]);
    EXPECT_EQ(shownPages(), 1);
}

TEST_F(Scenes, TapOnAButtonOfTheShownPageEntersItsLevel) {
    tap(*layout.nextButton());
    advance(350);
    pointer.clickOn("level3");
    EXPECT_EQ(selected, std::vector<int>{3});
}

class TooFewPages : public layouttest::LayoutScene {};

TEST_F(TooFewPages, AreRefusedWithTheLayoutsMessage) {
    show("Layouts_OneScene_C", LayoutTypes::MULTIPLE_SCENE);
    // Tries the list from the one-page art and then an empty one, each on a fresh layout so that
    // no earlier state can show through.
    for (const auto& list : {pages, decltype(pages){}}) {
        MultipleScenesLayout layout;
        try {
            layout.layout(list, levels);
            // Reached only when layout() returns normally; without it a missing exception would
            // pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            // The text says that this layout type needs several level-select pages to be set.
            EXPECT_STREQ(e.what(), "该布局类型需设置多个选关页面！");
        }
        // The page count has to be checked before the current page is stored.
        EXPECT_EQ(layout.currentPage(), nullptr);
    }
    EXPECT_EQ(screen->numChildren(), 1) << "no arrows were added";
}

}  // namespace

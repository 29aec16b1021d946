/*
 * Checks the layout for one tall page that scrolls up and down. The page starts with its bottom on
 * the stage bottom, and a drag or a refreshUI scroll moves its y between that bound and 0, where
 * its top meets the stage top. Drags act at once, while a refresh waits half a second before
 * scrolling. A page that fits the stage stays put under both.
 */
#include "src/game/t/levelslayout/SkyscraperLayout.h"

#include <gtest/gtest.h>

#include "src/game/t/levelslayout/LayoutTypes.h"
#include "tests/src/game/t/layouts/LayoutScene.h"

namespace {

using kit::LayoutTypes;
using layouttest::H;
using layouttest::W;

// The tall page is 300 x 900 in the art, narrowed to 240 across by the stretch correction;
// its six buttons stand 140 apart from y = 60.
class Skyscraper : public layouttest::LayoutScene {
protected:
    void build(const char* symbol = "Layouts_Skyscraper_C") {
        show(symbol, LayoutTypes::SKYSCRAPER);
        layout.layout(pages, levels);
    }
    // For the 900 tall page this is 375 - 900 = -525. For a short page it would be positive, so it
    // serves as a drag bound only when the page is taller than the stage.
    double lowest() const { return H - page(1)->height(); }

    kit::SkyscraperLayout layout;
};

TEST_F(Skyscraper, StandsCentredOnTheStageBottomAndDropsFurtherPages) {
    build();
    EXPECT_EQ(layout.type(), 5);
    EXPECT_EQ(layout.currentPage(), pages[0]);
    // 300 x 1.6 / 2 = 240, while the height stays at 900.
    EXPECT_DOUBLE_EQ(page(1)->width(), 240);
    EXPECT_DOUBLE_EQ(page(1)->x(), W / 2 - 120);
    EXPECT_DOUBLE_EQ(page(1)->y(), H - 900);
    EXPECT_EQ(page(2)->parent(), nullptr);
}

TEST_F(Skyscraper, ButtonsKeepTheirDrawnProportionsOnTheScreen) {
    build();
    for (int n = 1; n <= 6; ++n) {
        auto b = card(n)->getBounds(nullptr);
        // Multiplying by 2 and 1.6 turns stage units into screen pixels. A second correction on
        // the button itself would shrink the ratio to 0.8 of the drawn 80 : 60.
        EXPECT_NEAR(b.width * 2 / (b.height * 1.6), 80.0 / 60.0, 1e-9) << "level " << n << " is corrected once, with its page";
    }
}

TEST_F(Skyscraper, TallPageIsDraggedOnlyUpAndDownWithinTheStage) {
    build();
    double x = page(1)->x();
    pointer.press(256, 100);
    pointer.move(300, 160);
    EXPECT_DOUBLE_EQ(page(1)->x(), x);
    // The pointer went 44 across and 60 down, and only the 60 counts: -525 + 60 = -465.
    EXPECT_DOUBLE_EQ(page(1)->y(), lowest() + 60);
    pointer.move(300, 2000);
    EXPECT_DOUBLE_EQ(page(1)->y(), 0);
    pointer.move(300, -2000);
    EXPECT_DOUBLE_EQ(page(1)->y(), lowest());
    // The offset is measured from the press at y 100, not summed over the clamped moves, so after
    // both overshoots the page is simply 30 above its lower bound, at -495.
    pointer.move(300, 130);
    pointer.release(300, 130);
    pointer.move(300, 300);
    EXPECT_DOUBLE_EQ(page(1)->y(), lowest() + 30) << "the release ends the drag where it is, without a snap";
}

TEST_F(Skyscraper, PageNoTallerThanTheStageNeverMoves) {
    build("Layouts_ShortSkyscraper_C");
    double y = page(1)->y();
    EXPECT_DOUBLE_EQ(y, H - 200);
    pointer.press(256, 300);
    pointer.move(256, 100);
    pointer.release(256, 100);
    EXPECT_DOUBLE_EQ(page(1)->y(), y);
    layout.refreshUI(levels[0]);
    advance(1400);
    EXPECT_DOUBLE_EQ(page(1)->y(), y);
}

struct Scroll {
    int level;
    double y;  // where the page comes to rest, from its start at 375 - 900 = -525
};

class SkyscraperRefresh : public Skyscraper, public ::testing::WithParamInterface<Scroll> {};

TEST_P(SkyscraperRefresh, BringsTheLevelToMidHeightWithinTheStage) {
    build();
    double start = page(1)->y();
    layout.refreshUI(levels[GetParam().level - 1]);
    advance(450);
    EXPECT_DOUBLE_EQ(page(1)->y(), start) << "the scroll waits half a second";
    advance(900);
    // Level 1 at 60 would ask for 187.5 - 60 = 127.5 and is held at 0; level 6 at 760 would ask
    // for -572.5 and is held at -525.
    EXPECT_DOUBLE_EQ(page(1)->y(), GetParam().y);
}

// Level 3 stands at 340 on the page: -525 + 375 / 2 - (-525 + 340) puts it at mid-height.
INSTANTIATE_TEST_SUITE_P(Levels, SkyscraperRefresh,
                         ::testing::Values(Scroll{3, -152.5}, Scroll{1, 0}, Scroll{6, -525}));

TEST_F(Skyscraper, PressDuringTheScrollDoesNotStopIt) {
    build();
    layout.refreshUI(levels[2]);
    // 500 ms of waiting plus 300 ms of scrolling, so the press lands while the page is moving.
    advance(800);
    pointer.press(256, 200);
    advance(700);
    pointer.release(256, 200);
    EXPECT_DOUBLE_EQ(page(1)->y(), -152.5);
}

TEST_F(Skyscraper, ShortDragOnAButtonStillEntersItsLevel) {
    build();
    rt::Point button = onStage(*card(6));
    // The pointer moves 12 up, a direction in which the page cannot go from its start, and the
    // release still hits the button.
    drag({button.x + 10, button.y + 22}, {button.x + 10, button.y + 10});
    EXPECT_EQ(selected, std::vector<int>{6});
    EXPECT_DOUBLE_EQ(page(1)->y(), lowest()) << "the page stands at its bound that way, so the drag did not move it";
}

}  // namespace

/*
 * Tests how the corner buttons are sized and stacked: a column is laid out first, then the
 * mini-game and app-wall buttons are fitted to it. Positions are in design units on a 512 x 375
 * stage and refer to button centres. Expected values come from across() and down(), which turn
 * points into design units for their axis. The layout calls move and resize the given objects in
 * place, so the tests read the results from the same buttons.
 */
#include "src/game/t/Utils.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "src/layout/GameInfo.h"
#include "src/layout/LayoutUtils.h"

namespace {

using kit::GameInfo;
using kit::LayoutUtils;
using kit::Utils;

constexpr double W = 512, H = 375;

// The column size is fixed at its first use, so this program (on its own for that reason) measures
// one device: a phone screen stretched unevenly (sx 2.5, sy 2.4) with a density factor other than 1.
class ColumnTest : public ::testing::Test {
protected:
    // Runs once, ahead of the first test of the suite. init() has to precede the first call of
    // BUTTON_W() or BUTTON_H(), or the fixed size would not belong to this phone.
    static void SetUpTestSuite() {
        kit::DeviceFacts facts;
        facts.osString = "Android";
        facts.dpi = 320;
        facts.fullScreenWidth = 1280;
        facts.fullScreenHeight = 900;
        GameInfo::init(rt::Stage::create(W, H), W, H, false, facts);
    }

    // Points are multiplied by the density factor to give screen pixels, then converted to design
    // units. With a factor f, 50 points are 50f pixels, which at a stretch of 2.5 are 20f units
    // across.
    static double across(double points) { return LayoutUtils::screenWidthToFlashWidth(points * GameInfo::dpiScaleFactor()); }
    static double down(double points) { return LayoutUtils::screenHeightToFlashHeight(points * GameInfo::dpiScaleFactor()); }

    // A 30 x 30 square centred on its origin, placed at (x, y).
    static std::shared_ptr<rt::Sprite> button(double x, double y) {
        auto s = rt::Sprite::create();
        s->graphics().beginFill(0x3366ff);
        s->graphics().drawRect(-15, -15, 30, 30);
        s->graphics().endFill();
        s->setX(x);
        s->setY(y);
        return s;
    }
};

TEST_F(ColumnTest, ButtonSizeIsFiftyPointsOnEachAxisOfThisPhone) {
    ASSERT_FALSE(GameInfo::isPad());
    // With a factor of 1, a size that left out the density would still match, so the test insists
    // on another value.
    ASSERT_NE(GameInfo::dpiScaleFactor(), 1) << "the density must show in the size";
    EXPECT_DOUBLE_EQ(Utils::BUTTON_W(), across(50));
    EXPECT_DOUBLE_EQ(Utils::BUTTON_H(), down(50));
    EXPECT_NE(Utils::BUTTON_W(), Utils::BUTTON_H()) << "each axis has its own stretch";
}

TEST_F(ColumnTest, QuadrantsCountTheCentreLinesAsRightAndBottom) {
    struct Case {
        double x, y;
        int quadrant;
    };
    // Quadrants run clockwise from the top left: 0, 1, 2, 3. The centre is (256, 187.5), so x =
    // 256 already counts as right and y = 187.5 as bottom, while (255, 187.5) is still on the left
    // and gives 3.
    const Case table[] = {{10, 10, 0},       {W / 2, 10, 1},       {W - 1, H / 2 - 1, 1}, {W / 2, H / 2, 2},
                          {W - 1, H - 1, 2}, {W / 2 - 1, H / 2, 3}, {0, H - 1, 3}};
    for (const auto& c : table) EXPECT_EQ(Utils::quadrant(*button(c.x, c.y)), c.quadrant) << c.x << "," << c.y;
}

// Where a lone first button ends up, by where the art put it.
TEST_F(ColumnTest, FirstButtonIsClampedIntoTheMarginsOfItsQuadrant) {
    const double halfW = Utils::BUTTON_W() / 2, halfH = Utils::BUTTON_H() / 2;
    // Margins apply to a button's edges, hence the half size added or taken off to reach its
    // centre: 65 points from the top and 5 from either side.
    const double top = down(65) + halfH, left = across(5) + halfW, right = W - across(5) - halfW;
    // The first two terms give the top edge of the lowest slot, half a button leads to its centre,
    // and 10 points more lift it. Together that is H - halfH - down(15), so the lower edge ends 15
    // points above the stage bottom.
    const double bottom = H - (Utils::BUTTON_H() + down(5)) + halfH - down(10);
    struct Case {
        const char* where;
        double x, y, wantX, wantY;
    };
    // Each axis is clamped by itself: on the vertical centre line at the top, x stays at 256 while
    // y is pushed down to the margin. A button already within the margins, such as (150, 150),
    // keeps its place.
    const Case table[] = {
        {"top-left corner", 0, 0, left, top},
        {"top-right corner", W, 0, right, top},
        {"bottom-right corner", W, H, right, bottom},
        {"bottom-left corner", 0, H, left, bottom},
        {"well inside the top-left", 150, 150, 150, 150},
        {"on both centre lines", W / 2, H / 2, W / 2, H / 2},
        {"on the vertical centre line, at the top", W / 2, 0, W / 2, top},
    };
    for (const auto& c : table) {
        auto b = button(c.x, c.y);
        Utils::layoutButtons({b});
        EXPECT_NEAR(b->x(), c.wantX, 1e-9) << c.where;
        EXPECT_NEAR(b->y(), c.wantY, 1e-9) << c.where;
        // The button was drawn 30 x 30, so these two checks show that the layout resizes as well
        // as moves.
        EXPECT_NEAR(b->width(), Utils::BUTTON_W(), 1e-9) << c.where;
        EXPECT_NEAR(b->height(), Utils::BUTTON_H(), 1e-9) << c.where;
    }
}

TEST_F(ColumnTest, TopLeftButtonEdgesEndSixtyFiveAndFivePointsIn) {
    auto b = button(0, 0);
    Utils::layoutButtons({b});
    EXPECT_NEAR(b->y() - b->height() / 2, down(65), 1e-9);
    EXPECT_NEAR(b->x() - b->width() / 2, across(5), 1e-9);
}

TEST_F(ColumnTest, ColumnGrowsDownwardsAndEndsFifteenPointsAboveTheBottom) {
    // Only the first button's position counts; (10, 10) and (300, 20) are dropped and those
    // buttons follow below it.
    std::vector<std::shared_ptr<rt::DisplayObject>> column{button(W, H), button(10, 10), button(300, 20)};
    Utils::layoutButtons(column);
    for (std::size_t i = 1; i < column.size(); ++i) {
        EXPECT_DOUBLE_EQ(column[i]->x(), column[0]->x()) << i;
        EXPECT_NEAR(column[i]->y() - column[i - 1]->y(), Utils::BUTTON_H() + down(5), 1e-9) << i;
    }
    // The first button of three is lifted two steps higher than a lone one would be, so that the
    // last still ends above the bottom margin.
    EXPECT_NEAR(column[2]->y() + Utils::BUTTON_H() / 2, H - down(15), 1e-9);

    // 0.6 of 375 is 225, in the lower half but high enough for three buttons to fit below it, so
    // nothing is lifted.
    std::vector<std::shared_ptr<rt::DisplayObject>> higher{button(W, H * 0.6), button(0, 0), button(0, 0)};
    Utils::layoutButtons(higher);
    EXPECT_NEAR(higher[0]->y(), H * 0.6, 1e-9) << "a first button already further inside stays";
    EXPECT_LT(higher[2]->y() + Utils::BUTTON_H() / 2, H - down(15));
}

TEST_F(ColumnTest, EmptyColumnDoesNothing) { EXPECT_NO_THROW(Utils::layoutButtons({})); }

// Where the mini-game (m) and app-wall (a) buttons go, relative to a column in the top-left.
TEST_F(ColumnTest, PromotionButtonsJoinTheColumnOrFormTheirOwn) {
    struct Case {
        const char* label;
        double mx, my, ax, ay;
        // When all three flags describe separate places, the app-wall button is clamped by itself,
        // as in the row with (510, 300).
        bool miniInColumn, appInColumn, appUnderMini;
    };
    const Case table[] = {
        {"both in the column's quadrant", 100, 100, 120, 120, true, true, false},
        {"both in another quadrant", 480, 30, 480, 80, false, false, true},
        {"mini-game in the column's quadrant, app wall elsewhere", 100, 100, 510, 300, true, false, false},
        {"mini-game elsewhere, app wall in the column's quadrant", 480, 30, 120, 120, false, true, false},
    };
    for (const auto& c : table) {
        // Made anew for each row, because the layout leaves them moved and resized.
        auto first = button(10, 10), second = button(10, 60);
        auto mini = button(c.mx, c.my), app = button(c.ax, c.ay);
        // The column must be laid out first: the buttons that join it are placed one step below
        // its last button, wherever that now is.
        Utils::layoutButtons({first, second});
        Utils::layoutMiniGameAndAppStore({first, second}, mini, app);
        const double step = Utils::BUTTON_H() + down(5);
        if (c.miniInColumn) {
            EXPECT_DOUBLE_EQ(mini->x(), first->x()) << c.label;
            EXPECT_NEAR(mini->y(), second->y() + step, 1e-9) << c.label;
        } else {
            EXPECT_NE(mini->x(), first->x()) << c.label;
        }
        if (c.appInColumn) {
            EXPECT_DOUBLE_EQ(app->x(), first->x()) << c.label;
            // The app-wall button goes below the mini-game button if that one joined the column,
            // otherwise directly below the last column button.
            double above = c.miniInColumn ? mini->y() : second->y();
            EXPECT_NEAR(app->y(), above + step, 1e-9) << c.label;
        } else if (c.appUnderMini) {
            EXPECT_DOUBLE_EQ(app->x(), mini->x()) << c.label;
            EXPECT_NEAR(app->y(), mini->y() + step, 1e-9) << c.label;
        } else {
            EXPECT_NE(app->x(), first->x()) << c.label;
            EXPECT_NE(app->x(), mini->x()) << c.label;
            // It started at x = 510, beyond the right margin, so it is pulled back to it.
            EXPECT_NEAR(app->x(), W - across(5) - Utils::BUTTON_W() / 2, 1e-9) << c.label << ": clamped alone";
        }
    }
}

TEST_F(ColumnTest, OnePromotionButtonAloneIsNotMoved) {
    auto first = button(10, 10);
    Utils::layoutButtons({first});
    auto mini = button(100, 100);
    // A null partner means that neither position nor size is touched. At (100, 100) the button
    // shares the column's quadrant and would have joined it had both been given.
    Utils::layoutMiniGameAndAppStore({first}, mini, nullptr);
    EXPECT_DOUBLE_EQ(mini->x(), 100);
    EXPECT_DOUBLE_EQ(mini->y(), 100);
    EXPECT_DOUBLE_EQ(mini->width(), 30);
    auto app = button(120, 120);
    Utils::layoutMiniGameAndAppStore({first}, nullptr, app);
    EXPECT_DOUBLE_EQ(app->y(), 120);
}

TEST_F(ColumnTest, WithoutColumnButtonsThePromotionButtonsMakeTheirOwnColumn) {
    // The mini-game button leads: its y of 10 is pushed down to the top margin. The app-wall
    // button takes its x and sits one step below, whatever its own (470, 60) was.
    auto mini = button(480, 10), app = button(470, 60);
    Utils::layoutMiniGameAndAppStore({}, mini, app);
    EXPECT_NEAR(mini->y(), down(65) + Utils::BUTTON_H() / 2, 1e-9);
    EXPECT_DOUBLE_EQ(app->x(), mini->x());
    EXPECT_NEAR(app->y(), mini->y() + Utils::BUTTON_H() + down(5), 1e-9);
}

}  // namespace

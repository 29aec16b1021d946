/*
 * Tests the layout that puts all level cards into one centred grid. The card count and the stage's
 * orientation give the rows and columns, and the cards are then fitted into the cells and placed.
 * Centring is checked in the page's coordinates and visibility in the stage's, since the layout
 * also moves the page. An empty list of cards must be refused before anything is moved.
 */
#include "src/game/t/levelslayout/CardLayout4001.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "src/game/t/levelslayout/LayoutTypes.h"
#include "tests/src/game/t/layouts/LayoutScene.h"
#include "tests/support/DeviceScreen.h"

namespace {

using kit::CardLayout4001;
using kit::DesignPoints;
using kit::LayoutTypes;
using layouttest::H;
using layouttest::W;

class CardGrid : public layouttest::LayoutScene {
protected:
    static rt::Rectangle inPage(const rt::DisplayObject& card) { return card.getBounds(card.parent().get()); }
    CardLayout4001 layout;
};

struct Shape {
    int width, height, cards, rows, columns;
};

class GridShape : public CardGrid, public ::testing::WithParamInterface<Shape> {};

TEST_P(GridShape, RowsAndColumnsFollowTheStagesOrientation) {
    const Shape& s = GetParam();
    // gridFor() takes only the number of cards, so the screen has to be set first. It is twice the
    // design size both ways, which changes the orientation without distorting the stage.
    testsupport::useScreen(stage, {.width = s.width * 2.0,
                                   .height = s.height * 2.0,
                                   .portrait = s.height > s.width,
                                   .designWidth = s.width,
                                   .designHeight = s.height});
    auto grid = CardLayout4001::gridFor(s.cards);
    EXPECT_EQ(grid.rows, s.rows);
    EXPECT_EQ(grid.columns, s.columns);
}

// On a landscape stage nine cards need two rows of five places, the last one empty. Portrait swaps
// this to five rows of two.
INSTANTIATE_TEST_SUITE_P(Stages, GridShape,
                         ::testing::Values(Shape{512, 375, 9, 2, 5}, Shape{512, 375, 3, 1, 3}, Shape{512, 375, 4, 2, 2},
                                           Shape{512, 375, 1, 1, 1}, Shape{375, 512, 9, 5, 2}, Shape{375, 512, 1, 1, 1}));

// Five cards on the landscape stage: three above, two below. Centring on the short last row would
// push the right-hand card of the full row off the stage.
TEST_F(CardGrid, CentresTheGridByItsWidestRowWithEveryCardOnTheStage) {
    show("Layouts_Cards_C", LayoutTypes::CARD4001);
    layout.layout(pages, levels);
    EXPECT_EQ(layout.type(), 4001);
    // One grid holds all five cards, so the second page is taken off the screen.
    EXPECT_EQ(page(2)->parent(), nullptr);
    EXPECT_DOUBLE_EQ(page(1)->y(), DesignPoints::down(10));

    // The largest size a card may have: the stage less a margin at both ends, shared by two rows
    // or three columns, less the gap. Each step is cut to whole units.
    double heightLimit = std::trunc(std::trunc(std::trunc(H - 2 * DesignPoints::down(40)) / 2) - DesignPoints::down(10));
    double widthLimit = std::trunc(std::trunc(std::trunc(W - 2 * DesignPoints::across(20)) / 3) - DesignPoints::across(10));
    for (int n = 1; n <= 5; ++n) {
        EXPECT_LE(card(n)->height(), heightLimit + 1e-9) << n;
        EXPECT_LE(card(n)->width(), widthLimit + 1e-9) << n;
    }
    auto first = inPage(*card(1)), third = inPage(*card(3)), fourth = inPage(*card(4)), fifth = inPage(*card(5));
    EXPECT_NEAR(first.left(), fourth.left(), 1e-9) << "every row starts at the same left edge";
    EXPECT_NEAR((first.left() + third.right()) / 2, W / 2, 1e-9) << "the full row is centred";
    // The short row ends further left, so centring by it would shift the full row to the right.
    EXPECT_GT(third.right(), fifth.right());
    for (int n = 1; n <= 5; ++n) {
        auto onStage = card(n)->getBounds(nullptr);
        EXPECT_GE(onStage.left(), 0) << n;
        EXPECT_LE(onStage.right(), W) << n;
        EXPECT_GE(onStage.top(), 0) << n;
        EXPECT_LE(onStage.bottom(), H) << n;
    }
    EXPECT_NEAR(inPage(*card(2)).top(), first.top(), 1e-9);
    EXPECT_NEAR((first.top() + fifth.bottom()) / 2, H / 2, 1) << "centred down to the cut of the row heights";
    // The rows are one gap apart, with up to one unit allowed for the cut sizes.
    EXPECT_NEAR(fourth.top() - first.bottom(), DesignPoints::down(10), 1);
}

TEST_F(CardGrid, WithoutCardsIsRefusedAndChangesNothing) {
    show("Layouts_Cards_C", LayoutTypes::CARD4001);
    double y = page(1)->y();
    EXPECT_THROW(
        {
            try {
                layout.layout(pages, {});
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), CardLayout4001::NO_CARDS);
                // The inner catch checks the message and passes the error on, so that EXPECT_THROW
                // can check its type.
                throw;
            }
        },
        std::logic_error);
    EXPECT_DOUBLE_EQ(page(1)->y(), y);
    // The second page is still attached, so the refusal came before the step that removes it.
    EXPECT_EQ(page(2)->parent(), screen);
}

}  // namespace

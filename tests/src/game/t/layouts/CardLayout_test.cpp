/*
 * Checks the sliding row of cards: its geometry after layout, and how drags, taps and refreshUI
 * choose the middle card. The cards keep fixed places in the row and the page itself moves to
 * bring one to the middle, so the tests compare that card's stage position with half the width. A
 * change of index comes before the slide ends, hence the 700 ms advances ahead of position checks.
 */
#include "src/game/t/levelslayout/CardLayout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "src/game/t/levelslayout/LayoutTypes.h"
#include "tests/src/game/t/layouts/LayoutScene.h"

namespace {

using kit::DesignPoints;
using kit::LayoutTypes;
using layouttest::H;
using layouttest::W;

// Five 200 x 150 cards with their origin at their centre. On the stretched stage a card keeps its
// look when its height is 1.25 x 3/4 of its width in design units.
class Cards : public layouttest::LayoutScene {
protected:
    void SetUp() override {
        LayoutScene::SetUp();
        show("Layouts_Cards_C", LayoutTypes::CARD);
        layout.layout(pages, levels);
        advance(700);
    }
    // The middle card's centre on the stage.
    rt::Point middle() const { return onStage(*card(layout.currentLevelIndex() + 1)); }
    void tapAt(double x) { pointer.click(x, middle().y); }

    kit::CardLayout layout;
};

TEST_F(Cards, StandInOneRowWithTheFirstInTheMiddle) {
    EXPECT_EQ(layout.type(), 4);
    EXPECT_EQ(layout.currentPage(), pages[0]);
    EXPECT_EQ(page(2)->parent(), nullptr);
    EXPECT_DOUBLE_EQ(page(1)->y(), DesignPoints::down(10));

    // The art is 200 x 150, which gives 0.75. The factor 1.25 is 2 / 1.6, the screen's stretch
    // across over its stretch down, and makes up for the flatter look on the screen.
    double full = W - 2 * DesignPoints::across(12), fullHeight = full * 0.75 * 1.25;
    double hmax = std::trunc(H - 2 * DesignPoints::down(60));
    ASSERT_GT(fullHeight, hmax) << "the art is meant to be cut to the height limit";
    // Width is cut by the same ratio as height, so the card keeps its proportions at the height
    // limit.
    double w = full * hmax / fullHeight;
    const auto& info = layout.cards();
    ASSERT_EQ(info.size(), 5u);
    for (std::size_t i = 0; i < info.size(); ++i) {
        EXPECT_NEAR(info[i].w, w, 1e-9);
        EXPECT_NEAR(info[i].h, hmax, 1e-9);
        EXPECT_DOUBLE_EQ(info[i].y, H / 2);
        // These are places within the page: the first centre is half a card from the left, and
        // each further one lies a card width plus a gap of 2 points on.
        EXPECT_NEAR(info[i].x, w / 2 + i * (w + DesignPoints::across(2)), 1e-9);
    }
    EXPECT_NEAR(middle().x, W / 2, 1e-9);
    EXPECT_NEAR(card(1)->width(), w, 1e-9);
    EXPECT_DOUBLE_EQ(card(1)->alpha(), 1);
    EXPECT_NEAR(card(2)->width(), 0.9 * w, 1e-9);
    EXPECT_NEAR(card(2)->height(), 0.9 * hmax, 1e-9);
    // At 0.9 of the height the half height is 0.45 hmax, so the centre must drop by 0.05 hmax for
    // the bottom to stay 0.5 hmax below the middle.
    EXPECT_NEAR(card(2)->y(), H / 2 + 0.05 * hmax, 1e-9) << "a neighbour's bottom edge stays on the row's";
    EXPECT_DOUBLE_EQ(card(2)->alpha(), 0.7);
}

struct Snap {
    const char* name;
    int from;     // the middle card before the drag
    double dx;    // how far the finger moves across
    int to;
};

class CardSnap : public Cards, public ::testing::WithParamInterface<Snap> {};

TEST_P(CardSnap, ADragMovesTheRowByAtMostOneCard) {
    const Snap& s = GetParam();
    layout.refreshUI(levels[s.from]);
    advance(700);
    rt::Point c = middle();
    drag(c, {c.x + s.dx, c.y});
    advance(700);
    EXPECT_EQ(layout.currentLevelIndex(), s.to);
    EXPECT_NEAR(middle().x, W / 2, 1e-9);
    // Press and release may hit the same card because the row follows the finger, yet a drag must
    // not enter a level.
    EXPECT_TRUE(selected.empty());
}

// A pull of 39 falls back and one of 100 moves on, so the limit lies between them. A pull of 2000
// still goes from 2 to 3 only, and at either end the index stays put.
INSTANTIATE_TEST_SUITE_P(Drags, CardSnap,
                         ::testing::Values(Snap{"OnToTheNext", 0, -100, 1}, Snap{"BackToThePrevious", 2, 100, 1},
                                           Snap{"ShortSnapsBack", 2, -39, 2}, Snap{"LongStillOne", 2, -2000, 3},
                                           Snap{"NoneBeforeTheFirst", 0, 100, 0}, Snap{"NoneAfterTheLast", 4, -100, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cards, TapOnANeighbourBringsItToTheMiddleAndASecondTapEntersIt) {
    // 20 units from the right edge lies on the second card. The index changes with the tap itself,
    // before the slide; selected holds level numbers counted from 1, so index 1 is later reported
    // as 2.
    tapAt(W - 20);
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(layout.currentLevelIndex(), 1);
    advance(700);
    EXPECT_NEAR(middle().x, W / 2, 1e-9);
    tapAt(W / 2);
    EXPECT_EQ(selected, std::vector<int>{2});
}

TEST_F(Cards, PressOnANeighbourThatMovesLessThanATapEntersItsLevel) {
    rt::Point from{W - 20, middle().y};
    // Unlike the motionless tap on a neighbour, this press travels 15 units in three steps of 5,
    // and the level is entered without first coming to the middle.
    drag(from, {from.x - 15, from.y}, 3);
    EXPECT_EQ(selected, std::vector<int>{2});
}

TEST_F(Cards, PointerLeavingTheCardEndsTheDrag) {
    rt::Point c = middle();
    pointer.press(c.x, c.y);
    pointer.move(c.x - 30, c.y);
    // Taken after the 30 units the page did follow. The pointer then goes 170 further left, so a
    // page still being dragged would stand at x - 170.
    double x = page(1)->x();
    pointer.move(c.x - 30, 20);  // off the card, onto the page's background
    pointer.move(c.x - 200, 20);
    EXPECT_NE(page(1)->x(), x - 170) << "the page no longer follows the pointer";
    pointer.release(c.x - 200, 20);
    advance(700);
    EXPECT_EQ(layout.currentLevelIndex(), 0);
}

TEST_F(Cards, RefreshBringsTheLevelToTheMiddleAfterHalfAMillisecond) {
    layout.refreshUI(levels[3]);
    EXPECT_EQ(layout.currentLevelIndex(), 0);
    advance(1);
    EXPECT_EQ(layout.currentLevelIndex(), 3);
    advance(700);
    EXPECT_NEAR(middle().x, W / 2, 1e-9);
    // Only the new middle card and its neighbours are restyled. Going from index 0 to 3 skips card
    // 1, which keeps the alpha of 1 it had in the middle.
    EXPECT_DOUBLE_EQ(card(1)->alpha(), 1) << "a card left behind keeps what it last had";
    EXPECT_DOUBLE_EQ(card(3)->alpha(), 0.7);
    EXPECT_DOUBLE_EQ(card(5)->alpha(), 0.7);

    // Builds a level item that was never handed to layout(); refreshing to it must leave the row
    // where it is.
    auto timeline = std::make_shared<rt::Timeline>();
    timeline->frames.resize(1);
    auto clip = rt::MovieClip::create(timeline);
    clip->setName("level9");
    auto stranger = std::make_shared<kit::LevelItem>(clip);
    layout.refreshUI(stranger);
    advance(700);
    EXPECT_EQ(layout.currentLevelIndex(), 3);
}

}  // namespace

/*
 * Drives the one-card layout with arrow clicks, refreshUI calls and a stepped clock, then reads
 * back the cards' angle, place and alpha and the state of the arrows. Laying out starts a first
 * turn at once, and selections made during a turn are dropped, so tests that go on to use an arrow
 * or refreshUI first advance 550 ms. A later turn needs 750 ms, because the new card waits 200 ms
 * before it moves.
 */
#include "src/game/t/levelslayout/CardLayout4002.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/app/HeadlessHarness.h"
#include "src/game/t/levelslayout/LayoutTypes.h"
#include "tests/src/game/t/layouts/LayoutScene.h"

namespace {

using kit::DesignPoints;
using kit::LayoutTypes;
using layouttest::H;
using layouttest::W;

// Five centre-origin cards shown one at a time.
class SingleCard : public layouttest::LayoutScene {
protected:
    // show() fills levels from the art, so the resize has to come between it and layout(). A count
    // below five leaves the other cards on the page but unknown to the layout, and card(n) then
    // throws for them.
    void build(std::size_t count = 5) {
        show("Layouts_Cards_C", LayoutTypes::CARD4002);
        levels.resize(count);
        layout.layout(pages, levels);
    }
    void tap(const rt::Sprite& arrow) {
        rt::Point p = onStage(arrow);
        pointer.click(p.x, p.y);
    }
    void expectArrows(bool next, bool previous) {
        EXPECT_EQ(layout.nextButton()->mouseEnabled(), next);
        EXPECT_DOUBLE_EQ(layout.nextButton()->alpha(), next ? 0.8 : 0.2);
        EXPECT_EQ(layout.previousButton()->mouseEnabled(), previous);
        EXPECT_DOUBLE_EQ(layout.previousButton()->alpha(), previous ? 0.8 : 0.2);
    }
    // Holds only once a turn has ended: the card faces the viewer at the stage centre, x 256 and y
    // 187.5.
    void expectShown(int n) {
        const auto& c = *card(n);
        EXPECT_TRUE(c.visible());
        EXPECT_DOUBLE_EQ(c.rotationY(), 0);
        EXPECT_DOUBLE_EQ(c.x(), W / 2);
        EXPECT_DOUBLE_EQ(c.y(), H / 2);
        EXPECT_DOUBLE_EQ(c.z(), 0);
        EXPECT_DOUBLE_EQ(c.alpha(), 1);
    }

    kit::CardLayout4002 layout;
};

TEST_F(SingleCard, TurnsTheFirstCardInWhenBuilt) {
    build();
    EXPECT_EQ(layout.type(), 4002);
    EXPECT_EQ(page(2)->parent(), nullptr);
    const auto& projection = page(1)->perspectiveProjection();
    ASSERT_TRUE(projection.has_value());
    EXPECT_DOUBLE_EQ(projection->projectionCenter.x, W / 2);
    EXPECT_DOUBLE_EQ(projection->projectionCenter.y, H / 2);
    EXPECT_EQ(layout.currentLevelIndex(), 0);
    EXPECT_TRUE(layout.turning());
    EXPECT_DOUBLE_EQ(card(1)->rotationY(), 60) << "the first turn starts at once, from the left";
    EXPECT_DOUBLE_EQ(card(1)->x(), 0);
    for (int n = 2; n <= 5; ++n) EXPECT_FALSE(card(n)->visible());
    expectArrows(true, false);
    advance(550);
    EXPECT_FALSE(layout.turning());
    expectShown(1);
}

TEST_F(SingleCard, NextTurnsTheOldCardAwayAndTheNewOneInAfterAWait) {
    build();
    advance(550);
    tap(*layout.nextButton());
    EXPECT_EQ(layout.currentLevelIndex(), 1);
    expectArrows(true, true);
    // Both this tap and the refresh fall inside the running turn. Were either one queued instead
    // of dropped, the index would end at 2 or 4 rather than 1.
    tap(*layout.nextButton());
    layout.refreshUI(levels[4]);
    advance(150);
    EXPECT_DOUBLE_EQ(card(2)->rotationY(), 60) << "the new card waits 0.2 s";
    EXPECT_LT(card(1)->rotationY(), 0);
    advance(600);
    EXPECT_EQ(layout.currentLevelIndex(), 1) << "selections during the turn are dropped";
    EXPECT_FALSE(layout.turning());
    expectShown(2);
    // The old card leaves to the right, mirroring the start pose of 60 degrees at x 0. It is faded
    // to alpha 0 but stays visible, so it can still lie in the way of the pointer.
    EXPECT_DOUBLE_EQ(card(1)->rotationY(), -60);
    EXPECT_DOUBLE_EQ(card(1)->x(), W);
    EXPECT_DOUBLE_EQ(card(1)->z(), 300);
    EXPECT_DOUBLE_EQ(card(1)->alpha(), 0);
    EXPECT_TRUE(card(1)->visible());
}

TEST_F(SingleCard, ATurnedAwayCardLyingInFrontTakesNoTaps) {
    build();
    advance(550);
    tap(*layout.nextButton());
    advance(750);
    tap(*layout.previousButton());
    advance(750);
    expectShown(1);
    // After going back, card 2 is the turned-away one, and its higher child index puts it above
    // card 1. The tap can reach card 1 only if card 2 lets it through.
    ASSERT_GT(page(1)->getChildIndex(*card(2)), page(1)->getChildIndex(*card(1)));
    rt::Point inBoth{W / 4, H / 2 + DesignPoints::down(10)};
    ASSERT_TRUE(card(2)->hitTestPoint(inBoth.x, inBoth.y)) << "card 2 lies over card 1 there";
    pointer.click(inBoth.x, inBoth.y);
    EXPECT_EQ(selected, std::vector<int>{1});
}

TEST_F(SingleCard, RefreshTurnsToTheLevelUnlessItIsShown) {
    build();
    advance(550);
    layout.refreshUI(levels[0]);
    advance(10);
    EXPECT_FALSE(layout.turning());
    layout.refreshUI(levels[3]);
    // refreshUI acts a moment later, not inside the call, so the index is still the old one here
    // and changes within the next millisecond.
    EXPECT_EQ(layout.currentLevelIndex(), 0);
    advance(1);
    EXPECT_EQ(layout.currentLevelIndex(), 3);
    advance(750);
    expectShown(4);
    expectArrows(true, true);
}

TEST_F(SingleCard, OneLevelLeavesBothArrowsInert) {
    build(1);
    advance(550);
    expectArrows(false, false);
    tap(*layout.nextButton());
    EXPECT_FALSE(layout.turning());
}

TEST_F(SingleCard, MidTurnIsRenderedInPerspective) {
    build();
    advance(550);
    tap(*layout.nextButton());
    // The 200 ms wait leaves 250 ms of turning, which catches card 2 between its start angle and
    // facing front.
    advance(450);
    rt::HeadlessHarness harness(stage, 1024, 600);
    std::filesystem::create_directories(TEST_OUT_DIR);
    std::string path = std::string(TEST_OUT_DIR) + "/layouts-card-turn.png";
    harness.capture(path);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(harness.frame().width(), 1024);
    // The flat width comes from the card's own space and ignores the turn, while the bounds on the
    // stage include it. The wide range of 0.3 to 0.9 leaves room for the easing.
    double flat = card(2)->getBounds(card(2).get()).width * card(2)->scaleX();
    double seen = card(2)->getBounds(nullptr).width;
    EXPECT_GT(seen, 0.3 * flat);
    EXPECT_LT(seen, 0.9 * flat) << "a card half turned is foreshortened";
}

}  // namespace

/*
 * Feeds drawing commands to a Graphics and inspects what they turn into: an ordered list of fill
 * and stroke items, from which bounds and hit tests follow. Commands without an active fill or
 * line only move the pen and leave no item. An optional callback given at construction hears about
 * each change.
 */
#include "runtime/display/Graphics.h"

#include <gtest/gtest.h>

namespace {

using rt::Graphics;
using rt::GraphicsItem;

TEST(Graphics, FillIsClosedAndStrokesPaintAboveIt) {
    Graphics g;
    g.lineStyle(2, 0x00FF00);
    g.beginFill(0xFF0000, 0.5);
    g.moveTo(0, 0);
    g.lineTo(10, 0);
    g.lineTo(10, 10);
    // Only two sides were drawn; ending the fill closes the triangle along the diagonal from 10,
    // 10 to 0, 0. The fill must come first in the list although the line style was set before it.
    g.endFill();
    ASSERT_EQ(g.items().size(), 2u);
    EXPECT_EQ(g.items()[0].kind, GraphicsItem::Fill);
    EXPECT_EQ(g.items()[0].fill.alpha, 0.5);
    EXPECT_EQ(g.items()[1].kind, GraphicsItem::Stroke);
    EXPECT_TRUE(g.hitTest({8, 2}));    // inside the triangle
    EXPECT_FALSE(g.hitTest({2, 8}));   // outside it
    EXPECT_TRUE(g.hitTest({5, 0.5}));  // on the stroke
}

TEST(Graphics, OpenFillIsAlreadyVisible) {
    Graphics g;
    g.beginFill(0);
    g.drawRect(0, 0, 5, 5);
    EXPECT_EQ(g.items().size(), 1u);
    EXPECT_EQ(g.bounds().width, 5);
}

TEST(Graphics, NothingIsPaintedWithoutFillOrLine) {
    Graphics g;
    g.moveTo(0, 0);
    g.lineTo(10, 10);
    EXPECT_TRUE(g.empty());
    EXPECT_TRUE(g.bounds().isEmpty());
    g.lineStyle(1);
    g.lineTo(20, 10);
    // Calling lineStyle without arguments turns the line off. Only the segment from 10, 10 to 20,
    // 10 is painted, so the right edge without stroke thickness is 20.
    g.lineStyle();
    g.lineTo(30, 30);
    ASSERT_EQ(g.items().size(), 1u);
    EXPECT_EQ(g.bounds(false).right(), 20);
}

TEST(Graphics, EvenOddRuleMakesHoles) {
    Graphics g;
    g.beginFill(0);
    g.drawRect(0, 0, 30, 30);
    // A point in the inner square lies inside two outlines, an even number, and so counts as
    // outside.
    g.drawRect(10, 10, 10, 10);
    g.endFill();
    EXPECT_TRUE(g.hitTest({5, 5}));
    EXPECT_FALSE(g.hitTest({15, 15}));
}

TEST(Graphics, CurvesBoundTheirShape) {
    Graphics g;
    g.beginFill(0);
    g.moveTo(0, 0);
    g.curveTo(50, 100, 100, 0);  // peaks at y = 50
    g.endFill();
    // The curve's middle lies at 0.5 * 100 = 50, half the control point's height, so bounds taken
    // from the control point would be twice too high.
    EXPECT_NEAR(g.bounds().height, 50, 0.5);
    g.clear();
    g.beginFill(0);
    g.drawRoundRect(0, 0, 40, 20, 10);
    EXPECT_FALSE(g.hitTest({0.5, 0.5}));  // the corner is cut
    EXPECT_TRUE(g.hitTest({20, 0.5}));
    g.clear();
    EXPECT_TRUE(g.empty());
}

TEST(Graphics, GradientNeedsMatchingStops) {
    Graphics g;
    EXPECT_THROW(g.beginGradientFill("conic", {0, 1}, {1, 1}, {0, 255}), std::invalid_argument);
    // Two colours come with only one alpha here; the lists must have equal lengths.
    EXPECT_THROW(g.beginGradientFill("linear", {0, 1}, {1}, {0, 255}), std::invalid_argument);
    g.beginGradientFill("radial", {0xFF0000, 0x0000FF}, {1, 0}, {0, 255}, rt::Matrix::gradientBox(20, 20));
    g.drawCircle(10, 10, 10);
    ASSERT_EQ(g.items().size(), 1u);
    EXPECT_EQ(g.items()[0].fill.kind, rt::FillStyle::RadialGradient);
    EXPECT_EQ(g.items()[0].fill.stops.size(), 2u);
}

TEST(Graphics, EveryChangeIsReported) {
    int changes = 0;
    Graphics g([&] { ++changes; });
    g.beginFill(0);
    g.drawCircle(0, 0, 5);
    g.clear();
    // The fill, the circle and the clear each report once.
    EXPECT_EQ(changes, 3);
}

}  // namespace

namespace {

TEST(Graphics, BoundsFollowEveryChange) {
    rt::Graphics g;
    g.beginFill(0);
    g.drawRect(0, 0, 10, 10);
    // Bounds are read between the changes on purpose: a value remembered from this call must not
    // survive the next drawRect or clear.
    EXPECT_EQ(g.bounds().width, 10);
    g.drawRect(0, 0, 30, 5);
    EXPECT_EQ(g.bounds().width, 30);
    EXPECT_TRUE(g.hitTest({25, 2}));
    g.clear();
    EXPECT_TRUE(g.bounds().isEmpty());
    EXPECT_FALSE(g.hitTest({25, 2}));
}

}  // namespace

/*
 * Builds small display trees with known geometry and compares the bounds, sizes, projections and
 * hits they report with values worked out by hand. Most trees are made of box() shapes, whose only
 * content is one filled rectangle. The NestedBounds fixture stacks a translation, a scale and a
 * rotation, so a step applied in the wrong order or space shows up in the numbers. Later tests
 * cover strokes, empty children, perspective, circles against their bounding boxes, and masks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace {

using namespace rt;

// The tolerance absorbs the rounding that rotations bring in, since the sine and cosine of 90
// degrees are not exact in doubles.
void expectRect(const Rectangle& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-6);
    EXPECT_NEAR(r.y, y, 1e-6);
    EXPECT_NEAR(r.width, w, 1e-6);
    EXPECT_NEAR(r.height, h, 1e-6);
}

// The x and y given here are where the rectangle is drawn in the shape's own space; the shape
// itself stays at position 0, 0.
std::shared_ptr<Shape> box(double x, double y, double w, double h) {
    auto s = Shape::create();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

// stage > outer (at 100,50, scale 2) > inner (at 10,0, rotated 90) > 20 x 10 box at the origin.
class NestedBounds : public ::testing::Test {
protected:
    std::shared_ptr<Stage> stage = Stage::create(512, 375);
    std::shared_ptr<Sprite> outer = Sprite::create(), inner = Sprite::create();
    std::shared_ptr<Shape> shape = box(0, 0, 20, 10);
    void SetUp() override {
        stage->addChild(outer);
        outer->addChild(inner);
        inner->addChild(shape);
        outer->setX(100);
        outer->setY(50);
        outer->setScaleX(2);
        outer->setScaleY(2);
        inner->setX(10);
        inner->setRotation(90);
    }
};

TEST_F(NestedBounds, BoundsInEachSpace) {
    expectRect(inner->getBounds(inner.get()), 0, 0, 20, 10);
    // The quarter turn maps (x, y) to (-y, x), so the 20 x 10 box covers x -10 to 0 and y 0 to 20;
    // moving by 10 gives x 0 to 10.
    expectRect(inner->getBounds(outer.get()), 0, 0, 10, 20);
    // A null space means global coordinates: the 10 x 20 area above is doubled to 20 x 40 and
    // moved to 100, 50.
    expectRect(inner->getBounds(nullptr), 100, 50, 20, 40);
    expectRect(outer->getBounds(stage.get()), 100, 50, 20, 40);
    expectRect(stage->getBounds(inner.get()), 0, 0, 20, 10);
}

TEST_F(NestedBounds, WidthAndHeightAreBoundsInTheParent) {
    EXPECT_NEAR(inner->width(), 10, 1e-9);
    EXPECT_NEAR(inner->height(), 20, 1e-9);
    EXPECT_NEAR(outer->width(), 20, 1e-9);
    EXPECT_NEAR(outer->height(), 40, 1e-9);
}

TEST_F(NestedBounds, SettingWidthOfARotatedChildScalesTheAxisThatShowsAsWidth) {
    inner->setWidth(30);  // the box's height axis lies along the parent's x
    EXPECT_NEAR(inner->width(), 30, 1e-6);
    EXPECT_NEAR(inner->height(), 20, 1e-6);
    // The width goes from 10 to 30, a factor of 3, and it lands on scaleY because of the quarter
    // turn.
    EXPECT_NEAR(inner->scaleY(), 3, 1e-6);
}

TEST_F(NestedBounds, SettingSizeUnrotated) {
    outer->setWidth(60);
    outer->setHeight(10);
    // Before the change outer measures 20 x 40 at scale 2, so the new scales are 2 * 60 / 20 = 6
    // and 2 * 10 / 40 = 0.5.
    EXPECT_NEAR(outer->scaleX(), 6, 1e-9);
    EXPECT_NEAR(outer->scaleY(), 0.5, 1e-9);
    EXPECT_NEAR(outer->getNumber("width").value(), 60, 1e-9);
}

TEST_F(NestedBounds, PointsRoundTripBetweenSpaces) {
    Point g = shape->localToGlobal({20, 10});
    EXPECT_NEAR(g.x, 100, 1e-9);  // x: 100 + 2 * (10 - 10)
    EXPECT_NEAR(g.y, 90, 1e-9);   // y: 50 + 2 * 20
    Point back = shape->globalToLocal(g);
    EXPECT_NEAR(back.x, 20, 1e-9);
    EXPECT_NEAR(back.y, 10, 1e-9);
}

TEST(SizeSetters, ZeroSizeObjectsIgnoreNewSizes) {
    auto empty = Sprite::create();
    // An object without content has no size to divide by, so the setter must leave the scale at 1
    // instead of producing infinity or NaN.
    empty->setWidth(50);
    empty->setHeight(50);
    EXPECT_EQ(empty->scaleX(), 1);
    EXPECT_EQ(empty->scaleY(), 1);
    EXPECT_EQ(empty->width(), 0);
}

TEST(SizeSetters, ObjectSquashedToNothingGetsItsSizeBack) {
    // A popup is set to width and height 0 and then grown back to its size.
    auto s = box(0, 0, 40, 20);
    s->setWidth(0);
    s->setHeight(0);
    EXPECT_EQ(s->width(), 0);
    // The current width is 0 here, so the scale cannot come from the ratio of new to current size.
    // It has to come from the unscaled content: 80 / 40 = 2, and 10 / 20 = 0.5 for the height.
    s->setWidth(80);
    s->setHeight(10);
    EXPECT_NEAR(s->width(), 80, 1e-9);
    EXPECT_NEAR(s->height(), 10, 1e-9);
}

TEST(SizeSetters, MirroredObjectStaysMirrored) {
    auto s = box(0, 0, 10, 10);
    s->setScaleX(-1);
    s->setWidth(20);
    // The size itself is positive, so the setter has to keep the sign of the old scale: -1 * 20 /
    // 10 = -2.
    EXPECT_NEAR(s->scaleX(), -2, 1e-9);
    EXPECT_NEAR(s->width(), 20, 1e-9);
}

TEST(Bounds, StrokesWidenBoundsButNotRect) {
    auto s = Shape::create();
    s->graphics().lineStyle(4, 0);
    s->graphics().drawRect(0, 0, 10, 10);
    expectRect(s->getRect(s.get()), 0, 0, 10, 10);
    expectRect(s->getBounds(s.get()), -2, -2, 14, 14);
}

TEST(Bounds, ContainerBoundsJoinChildrenAndSkipEmptyOnes) {
    auto c = Sprite::create();
    auto a = box(0, 0, 10, 10), b = box(0, 0, 5, 5);
    b->setX(20);
    b->setY(-5);
    c->addChild(a);
    c->addChild(b);
    c->addChild(Sprite::create());  // empty, at the origin: must not stretch the bounds
    // The first box covers 0 to 10 both ways, the second x 20 to 25 and y -5 to 0; joined, that is
    // x 0 to 25 and y -5 to 10.
    expectRect(c->getBounds(c.get()), 0, -5, 25, 15);
}

TEST(Bounds, TurnedObjectIsProjectedNarrower) {
    auto stage = Stage::create(512, 375);
    auto card = box(-50, -50, 100, 100);
    stage->addChild(card);
    card->setX(256);
    card->setY(187.5);
    double flat = card->width();
    // Turned by 60 degrees, the card would be cos 60 = 0.5 of its width without perspective.
    // Perspective enlarges the near half and shrinks the far one, so the checks allow a range
    // around one half.
    card->setRotationY(60);
    EXPECT_LT(card->width(), flat * 0.75);
    EXPECT_GT(card->width(), flat * 0.4);
    card->setRotationY(0);
    EXPECT_NEAR(card->width(), flat, 1e-9);
}

TEST(Bounds, ProjectionCentreOfTheContainerIsUsed) {
    auto page = Sprite::create();
    auto card = box(-10, -10, 20, 20);
    page->addChild(card);
    // With the centre at the page's own origin, a card pushed back from x = 100 must drift towards
    // 0, which the checks on c.x rely on.
    page->setPerspectiveProjection(PerspectiveProjection{55, {0, 0}});
    card->setX(100);
    card->setZ(100);  // farther away: drawn closer to the projection centre and smaller
    Point c = card->localToGlobal({0, 0});
    EXPECT_GT(c.x, 0);
    EXPECT_LT(c.x, 100);
    EXPECT_LT(card->width(), 20);
    Point back = card->globalToLocal(c);
    EXPECT_NEAR(back.x, 0, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}

// One point in stage coordinates, with the answer expected from the bounding box test and from the
// exact shape test.
struct HitCase {
    double x, y;
    bool bounds, shape;
};

class CircleHits : public ::testing::TestWithParam<HitCase> {};

TEST_P(CircleHits, BoundsVersusShape) {
    auto stage = Stage::create(512, 375);
    auto s = Shape::create();
    s->graphics().beginFill(0);
    s->graphics().drawCircle(0, 0, 10);
    s->setX(100);
    s->setY(100);
    stage->addChild(s);
    const HitCase& c = GetParam();
    EXPECT_EQ(s->hitTestPoint(c.x, c.y), c.bounds);
    EXPECT_EQ(s->hitTestPoint(c.x, c.y, true), c.shape);
}

// The circle of radius 10 around 100, 100 has a box from 90 to 110. At 108, 108 the squared
// distance is 64 + 64 = 128, above 100, so the box is hit but the circle is not; at 109, 100 it is
// 81, so both are hit.
INSTANTIATE_TEST_SUITE_P(Points, CircleHits,
                         ::testing::Values(HitCase{100, 100, true, true}, HitCase{108, 108, true, false},
                                           HitCase{109, 100, true, true}, HitCase{111, 100, false, false}));

TEST(HitTestObject, OverlapOfStageBounds) {
    auto stage = Stage::create(512, 375);
    auto a = box(0, 0, 10, 10), b = box(0, 0, 10, 10);
    stage->addChild(a);
    auto holder = Sprite::create();
    // At 5 the nested box covers stage x 5 to 15 and overlaps the first box; at 30 it covers 30 to
    // 40 and does not. Only the holder moves, so the test depends on stage bounds, not local ones.
    holder->setX(5);
    stage->addChild(holder);
    holder->addChild(b);
    EXPECT_TRUE(a->hitTestObject(*b));
    holder->setX(30);
    EXPECT_FALSE(a->hitTestObject(*b));
    EXPECT_FALSE(a->hitTestObject(*Sprite::create()));
}

TEST(Masks, ShapeHitsOnlyInsideTheMask) {
    auto c = Sprite::create();
    c->addChild(box(0, 0, 100, 100));
    auto m = box(0, 0, 10, 10);
    c->addChild(m);
    // The mask is a child of the object it masks, so it follows that object's space. An object
    // cannot be its own mask, as the last check shows.
    c->setMask(m);
    EXPECT_TRUE(c->hitsContent({5, 5}));
    EXPECT_FALSE(c->hitsContent({50, 50}));
    EXPECT_TRUE(m->isMask());
    EXPECT_THROW(c->setMask(c), std::invalid_argument);
}

}  // namespace

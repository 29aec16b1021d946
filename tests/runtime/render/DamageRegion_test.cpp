/*
 * Checks how changed areas are collected for repainting. Fractional boxes are first widened to
 * whole pixels, then added to a region that clips them to its buffer, joins those that touch and
 * falls back to one bounding box when there are too many.
 */
#include "runtime/render/DamageRegion.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(PixelRect, AroundCoversEveryTouchedPixel) {
    struct Case {
        double x, y, w, h;
        PixelRect expected;
    };
    // Edges round outwards: x -1.2 with width 2.4 ends at 1.2, so it covers -2 to 2, a width of 4.
    // A box with no width, or a size that is not finite, gives the empty rectangle.
    const Case cases[] = {
        {0, 0, 10, 10, {0, 0, 10, 10}},
        {0.5, 0.5, 1, 1, {0, 0, 2, 2}},
        {-1.2, 3.9, 2.4, 0.2, {-2, 3, 4, 2}},
        {5, 5, 0, 4, {}},
        {0, 0, std::numeric_limits<double>::quiet_NaN(), 4, {}},
        {0, 0, std::numeric_limits<double>::infinity(), 4, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(PixelRect::around(c.x, c.y, c.w, c.h), c.expected) << c.x << "," << c.y;
}

TEST(DamageRegion, ClipsToTheBuffer) {
    DamageRegion d(100, 50);
    d.add({-10, -10, 20, 20});
    d.add({90, 40, 30, 30});
    d.add({200, 0, 5, 5});
    ASSERT_EQ(d.rects().size(), 2u);
    EXPECT_EQ(d.rects()[0], (PixelRect{0, 0, 10, 10}));
    EXPECT_EQ(d.rects()[1], (PixelRect{90, 40, 10, 10}));
}

TEST(DamageRegion, TouchingAreasMergeTransitively) {
    DamageRegion d(100, 100);
    d.add({0, 0, 10, 10});
    d.add({50, 0, 10, 10});
    EXPECT_EQ(d.rects().size(), 2u);
    // A bridge between the two absorbs both.
    d.add({5, 0, 50, 5});
    ASSERT_EQ(d.rects().size(), 1u);
    EXPECT_EQ(d.rects()[0], (PixelRect{0, 0, 60, 10}));
}

TEST(DamageRegion, ManySeparateAreasBecomeTheirBounds) {
    DamageRegion d(1000, 100);
    // One area more than the limit is added. They are 5 wide and 20 apart, so none touch and only
    // the count can merge them. The last must still fit in the 1000 pixel buffer for the expected
    // width to hold.
    for (int i = 0; i <= DamageRegion::MAX_RECTS; ++i) d.add({i * 20, 10, 5, 5});
    ASSERT_EQ(d.rects().size(), 1u);
    EXPECT_EQ(d.rects()[0], (PixelRect{0, 10, DamageRegion::MAX_RECTS * 20 + 5, 5}));
    d.clear();
    EXPECT_TRUE(d.empty());
    EXPECT_EQ(d.area(), 0);
}

}  // namespace
}  // namespace rt

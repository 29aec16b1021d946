/*
 * Checks the layout helpers against hand-worked numbers for a 512 x 375 design stage. Layout tests
 * measure a device screen through useScreen first, except the one about the unmeasured state; this
 * fixes the pixels-per-unit factors sx and sy that conversions, fitting and edge calls depend on.
 * The measurement outlives a test, so the fixture clears it afterwards. The placement registry
 * tests need no screen and work on records kept by name, so the names they expect to be unknown
 * must not be registered elsewhere in the program.
 */
#include "src/layout/LayoutUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "src/layout/GameInfo.h"
#include "src/layout/GameInfo_internal.h"
#include "tests/support/DeviceScreen.h"

namespace {

using kit::GameInfo;
using kit::LayoutUtils;

// The offset of the drawing sets where the registration point lies: (0, 0) puts it in the top left
// corner, (-w/2, -h/2) in the middle. Position and scale of the shape stay untouched, so its
// natural size is w x h.
std::shared_ptr<rt::Shape> picture(double x, double y, double w, double h) {
    auto shape = rt::Shape::create();
    shape->graphics().beginFill(0xff8800);
    shape->graphics().drawRect(x, y, w, h);
    shape->graphics().endFill();
    return shape;
}

// The design stage 512 x 375 on a device screen of the given size (landscape unless it is taller).
class LayoutTest : public ::testing::Test {
protected:
    void TearDown() override { kit::GameInfo_internal::reset(); }

    // The os name matters to the result: the adjustSize cases expect unequal factors with
    // "Android" and equal ones with "Windows" on the same 1920 x 1080 screen.
    void useScreen(double width, double height, const char* os = "Android") {
        testsupport::useScreen(rt::Stage::create(512, 375),
                               {.width = width, .height = height, .dpi = 240, .os = os, .portrait = height > width});
    }
};

struct Conversion {
    const char* name;
    std::function<double(double)> convert;
    double in, out;
};

class ConversionTable : public LayoutTest, public ::testing::WithParamInterface<Conversion> {};

// 1920 x 1080 pixels for 512 x 375 units: sx = 3.75, sy = 2.88.
TEST_P(ConversionTable, ConvertsBetweenPixelsAndUnits) {
    useScreen(1920, 1080);
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(c.convert(c.in), c.out) << c.name;
}

// Each pair follows from one factor: 960 / 3.75 = 256 across, 125 * 2.88 = 360 down. The last row
// shows that a negative length keeps its sign.
INSTANTIATE_TEST_SUITE_P(
    FullHd, ConversionTable,
    ::testing::Values(Conversion{"screenXToFlashX", LayoutUtils::screenXToFlashX, 960, 256},
                      Conversion{"screenYToFlashY", LayoutUtils::screenYToFlashY, 1080, 375},
                      Conversion{"screenWidthToFlashWidth", LayoutUtils::screenWidthToFlashWidth, 75, 20},
                      Conversion{"screenHeightToFlashHeight", LayoutUtils::screenHeightToFlashHeight, 288, 100},
                      Conversion{"flashXToScreenX", LayoutUtils::flashXToScreenX, 128, 480},
                      Conversion{"flashYToScreenY", LayoutUtils::flashYToScreenY, 125, 360},
                      Conversion{"flashWidthToScreenWidth", LayoutUtils::flashWidthToScreenWidth, 20, 75},
                      Conversion{"flashHeightToScreenHeight", LayoutUtils::flashHeightToScreenHeight, -100, -288}));

TEST_F(LayoutTest, AdjustWidthToFitsTheWidthAndCorrectsTheHeight) {
    useScreen(1920, 1080);
    auto p = picture(0, 0, 50, 20);
    // Scales set beforehand must not count: the fit starts from the natural width 50, so 100 needs
    // scale 2, although the picture is 350 wide at this moment.
    p->setScaleX(7);
    p->setScaleY(0.5);

    LayoutUtils::adjustWidthTo(*p, 100);

    EXPECT_DOUBLE_EQ(p->scaleX(), 2);
    EXPECT_DOUBLE_EQ(p->width(), 100);
    // On screen the picture is 100 * 3.75 = 375 pixels wide and 52.083 * 2.88 = 150 high, which is
    // the 50 : 20 shape it was drawn in.
    EXPECT_NEAR(p->height(), 40 * 3.75 / 2.88, 1e-9);
    EXPECT_NEAR(p->height(), 52.08, 0.01);
}

TEST_F(LayoutTest, AdjustHeightToFitsTheHeightAndCorrectsTheWidth) {
    useScreen(1920, 1080);
    auto p = picture(0, 0, 50, 20);

    LayoutUtils::adjustHeightTo(*p, 60);

    EXPECT_DOUBLE_EQ(p->scaleY(), 3);
    EXPECT_DOUBLE_EQ(p->height(), 60);
    // The mirror case: scale 3 would give a width of 150, cut to 115.2 because a unit across
    // covers more pixels than a unit down.
    EXPECT_NEAR(p->width(), 150 * 2.88 / 3.75, 1e-9);
}

// A sprite with no drawing has width and height 0, so a fit would divide by zero. Both calls
// settle on scale 1 instead, which also discards the 4 set here.
TEST_F(LayoutTest, FittingSomethingWithoutSizeLeavesScaleOne) {
    useScreen(1920, 1080);
    auto empty = rt::Sprite::create();
    empty->setScaleX(4);
    LayoutUtils::adjustWidthTo(*empty, 100);
    LayoutUtils::adjustHeightTo(*empty, 100);
    EXPECT_EQ(empty->scaleX(), 1);
    EXPECT_EQ(empty->scaleY(), 1);
}

TEST_F(LayoutTest, AdjustSizeShrinksTheMoreStretchedAxisAndResetSizeUndoesIt) {
    struct Case {
        const char* label;
        double screenW, screenH;
        bool desktop;
        double width, height;
    };
    // Landscape: sx 3.75 > sy 2.88, the width shrinks. Portrait 1080 x 1920: sx 2.109 < sy 5.12,
    // the height shrinks. On the desktop sx = sy and nothing changes.
    for (const auto& c : {Case{"landscape", 1920, 1080, false, 100 * 2.88 / 3.75, 40},
                          Case{"portrait", 1080, 1920, false, 100, 40 * (1080.0 / 512) / (1920.0 / 375)},
                          Case{"desktop", 1920, 1080, true, 100, 40}}) {
        useScreen(c.screenW, c.screenH, c.desktop ? "Windows" : "Android");
        auto p = picture(0, 0, 100, 40);
        // Landscape gives 100 * 0.768 = 76.8 wide; portrait gives 40 * 2.109 / 5.12, about 16.48
        // high. The other axis keeps its size in both cases.
        LayoutUtils::adjustSize(*p);
        EXPECT_NEAR(p->width(), c.width, 1e-9) << c.label;
        EXPECT_NEAR(p->height(), c.height, 1e-9) << c.label;
        LayoutUtils::resetSize(*p);
        EXPECT_NEAR(p->width(), 100, 1e-9) << c.label;
        EXPECT_NEAR(p->height(), 40, 1e-9) << c.label;
    }
}

// The 50 x 20 picture could grow 2 times to fill the width or 5 times to fill the height; the
// smaller factor wins so that it stays inside. The width is then corrected to 76.8, and the centre
// lands on (10 + 50, 20 + 50).
TEST_F(LayoutTest, AdjustSizeToRecCentresWhateverTheRegistrationPoint) {
    useScreen(1920, 1080);
    const rt::Rectangle rect{10, 20, 100, 100};
    auto holder = rt::Sprite::create();
    // Registration point in the corner, in the middle, and outside the drawing altogether.
    for (auto p : {picture(0, 0, 50, 20), picture(-25, -10, 50, 20), picture(30, -40, 50, 20)}) {
        holder->addChild(p);
        LayoutUtils::adjustSizeToRec(*p, rect);
        // Bounds are taken in the parent's space, where the rectangle is given; x and y alone
        // would differ between the three pictures.
        rt::Rectangle shown = p->getBounds(holder.get());
        EXPECT_DOUBLE_EQ(p->scaleY(), 2);
        EXPECT_NEAR(shown.width, 100 * 2.88 / 3.75, 1e-9);
        EXPECT_NEAR(shown.height, 40, 1e-9);
        EXPECT_NEAR(shown.center().x, 60, 1e-9);
        EXPECT_NEAR(shown.center().y, 70, 1e-9);
    }
}

TEST_F(LayoutTest, AdjustSizeToRecLeavesAnEmptyObjectAlone) {
    useScreen(1920, 1080);
    auto empty = rt::Sprite::create();
    // With nothing to measure, the object isn't moved to the rectangle either.
    LayoutUtils::adjustSizeToRec(*empty, {10, 20, 100, 100});
    EXPECT_EQ(empty->scaleX(), 1);
    EXPECT_EQ(empty->x(), 0);
}

TEST_F(LayoutTest, ScreenEdgesAreInPixelsCutTowardZero) {
    // The odd height makes the middle 540.5, so that the cut shows: 540.5 - 1000 = -459.5 becomes
    // -459, where rounding down would give -460.
    useScreen(1920, 1081);
    struct Case {
        const char* name;
        // A function pointer carries no default argument, so the table spells out a margin of 0.
        int (*edge)(int);
        int margin, expected;
    };
    for (const auto& c : {Case{"top", LayoutUtils::getStateTop, 0, 0}, Case{"top", LayoutUtils::getStateTop, 7, -7},
                          Case{"left", LayoutUtils::getStateLeft, -3, 3},
                          Case{"bottom", LayoutUtils::getStateBottom, 10, 1071},
                          Case{"right", LayoutUtils::getStateRight, 0, 1920},
                          Case{"centerX", LayoutUtils::getStateCenterX, 0, 960},
                          Case{"centerY", LayoutUtils::getStateCenterY, 0, 540},
                          Case{"centerY", LayoutUtils::getStateCenterY, 1000, -459}}) {
        EXPECT_EQ(c.edge(c.margin), c.expected) << c.name << " with margin " << c.margin;
    }
}

TEST_F(LayoutTest, ScreenEdgesBeforeMeasuringAreZero) {
    kit::GameInfo_internal::reset();
    EXPECT_EQ(LayoutUtils::getStateRight(), 0);
    // The margin is ignored as well: the answer is 0, not -5.
    EXPECT_EQ(LayoutUtils::getStateCenterY(5), 0);
}

TEST(PlacementRegistry, StoresCutRecordsAndReplacesThem) {
    EXPECT_EQ(LayoutUtils::getGameObjInfo("never"), std::nullopt);

    // Offsets and rotation lose their fraction toward zero, so -2.9 becomes -2 and not -3; the
    // scale keeps its fraction.
    LayoutUtils::setGameObjInfo("cat", 3.7, -2.9, 1.5, 45.9);
    auto cat = LayoutUtils::getGameObjInfo("cat");
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->offsetX, 3);
    EXPECT_EQ(cat->offsetY, -2);
    EXPECT_EQ(cat->scale, 1.5);
    EXPECT_EQ(cat->rotation, 45);

    // Leaving out the numbers replaces the whole record with defaults instead of keeping the old
    // values. The default scale here is 1, unlike the 0 of a bare GameObjInfo.
    LayoutUtils::setGameObjInfo("cat");
    cat = LayoutUtils::getGameObjInfo("cat");
    EXPECT_EQ(cat->offsetX, 0);
    EXPECT_EQ(cat->scale, 1);
    EXPECT_EQ(kit::GameObjInfo{}.scale, 0);
}

TEST(PlacementRegistry, SetConfigInfoPlacesAndAddsTheRotation) {
    LayoutUtils::setGameObjInfo("tray", 40, 60, 0.5, 30);
    auto p = picture(0, 0, 10, 10);
    p->setRotation(10);

    LayoutUtils::setConfigInfo(*p, "tray");

    EXPECT_EQ(p->x(), 40);
    EXPECT_EQ(p->y(), 60);
    EXPECT_EQ(p->scaleX(), 0.5);
    EXPECT_EQ(p->scaleY(), 0.5);
    // Position and scale are overwritten, but the rotation adds up: 10 + 30.
    EXPECT_NEAR(p->rotation(), 40, 1e-9);
}

TEST(PlacementRegistry, SetConfigInfoOfAnUnknownNameFails) {
    auto p = picture(0, 0, 10, 10);
    EXPECT_THROW(LayoutUtils::setConfigInfo(*p, "nobody"), std::logic_error);
    // The lookup fails before the object is changed.
    EXPECT_EQ(p->x(), 0);
}

}  // namespace

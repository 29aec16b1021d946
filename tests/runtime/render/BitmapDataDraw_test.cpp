/*
 * Draws display objects into bitmaps of their own and checks single pixels of the result. The
 * shared scene is a 100 x 50 stage, red on its left half and blue on its right, so a sample at x
 * 25 or 75 tells which half was painted. The tests vary the matrix, the visibility, the object
 * drawn and what the bitmap held before.
 */
#include <gtest/gtest.h>

#include "PixelScene.h"
#include "runtime/display/BitmapData.h"

namespace rt {
namespace {

using namespace rt::testing;

struct Snapshot : ::testing::Test {
    std::shared_ptr<Stage> stage = Stage::create(100, 50);
    std::shared_ptr<Shape> left = rect(0, 0, 50, 50, 0xFF0000), right = rect(50, 0, 50, 50, 0x0000FF);
    void SetUp() override {
        stage->addChild(left);
        stage->addChild(right);
    }
};

// The stage snapshot: every pixel transparent before drawing, the stage stretched to the screen.
TEST_F(Snapshot, StageAtScreenResolutionOnTransparentPixels) {
    right->setAlpha(0.5);
    BitmapData shot(300, 100, true, 0);
    // Scaling by 3 and 2 turns 100 x 50 into 300 x 100, and the colour border moves from x 50 to x
    // 150. Pixel 149, 99 is thus the last red one in its row and column.
    shot.draw(*stage, Matrix::scaling(3, 2), true);
    save(shot, "stage_snapshot");
    EXPECT_EQ(pixel(shot, 10, 10), 0xFFFF0000u);
    EXPECT_EQ(pixel(shot, 149, 99), 0xFFFF0000u);
    EXPECT_LE(distance(pixel(shot, 200, 50), 0x800000FF), 1);  // half-transparent stays half-transparent
}

TEST_F(Snapshot, AHiddenObjectIsMissingAndBackWhenShownAgain) {
    right->setVisible(false);
    BitmapData without(100, 50, true, 0);
    without.draw(*stage);
    right->setVisible(true);
    BitmapData with(100, 50, true, 0);
    with.draw(*stage);
    EXPECT_EQ(pixel(without, 75, 25), 0u);
    EXPECT_EQ(pixel(with, 75, 25), 0xFF0000FFu);
    EXPECT_EQ(pixel(without, 25, 25), 0xFFFF0000u);
}

// A page's snapshot: the object in its own coordinates, whatever its place, visibility and
// opacity, on the stage or off it.
TEST_F(Snapshot, AnObjectIsDrawnInItsOwnCoordinates) {
    // The square covers 10 to 30 in the page's own coordinates, and the translation moves it to 5
    // to 25 across. So x 6 is inside while 4 and 26 are outside; if the page's x, scale or alpha
    // leaked in, these would change.
    auto page = Sprite::create();
    page->addChild(rect(10, 10, 20, 20, 0x00FF00));
    page->setX(500);
    page->setScaleX(3);
    page->setAlpha(0.2);
    page->setVisible(false);
    for (bool onStage : {false, true}) {
        if (onStage) stage->addChild(page);
        BitmapData shot(40, 40, true, 0);
        shot.draw(*page, Matrix::translation(-5, 0));
        EXPECT_EQ(pixel(shot, 6, 15), 0xFF00FF00u) << onStage;
        EXPECT_EQ(pixel(shot, 4, 15), 0u) << onStage;
        EXPECT_EQ(pixel(shot, 26, 15), 0u) << onStage;
    }
}

TEST_F(Snapshot, DrawsOverWhatIsThere) {
    // The bitmap starts out opaque green. With the red half hidden, green must survive there, so
    // draw neither clears the target nor paints a stage background.
    BitmapData shot(100, 50, false, 0xFF00FF00);
    left->setVisible(false);
    shot.draw(*stage);
    EXPECT_EQ(pixel(shot, 25, 25), 0xFF00FF00u);
    EXPECT_EQ(pixel(shot, 75, 25), 0xFF0000FFu);
}

TEST_F(Snapshot, DisposedBitmapIsRefused) {
    BitmapData shot(10, 10);
    shot.dispose();
    EXPECT_THROW(shot.draw(*stage), std::invalid_argument);
}

}  // namespace
}  // namespace rt

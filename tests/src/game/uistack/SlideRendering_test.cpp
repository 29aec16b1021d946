// What a player sees halfway through a push: the two pages' snapshots side by side, no background
// showing between them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SlideFixture.h"
#include "runtime/render/PngFile.h"
#include "runtime/render/StageRenderer.h"

namespace {

constexpr std::uint32_t RED = 0xFF0000, BLUE = 0x0000FF;

struct Rgb {
    int r, g, b;
};
Rgb rgbAt(const rt::BitmapData& frame, int x, int y) {
    std::uint32_t p = frame.getPixel32(x, y);
    return {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
}

class SlideRenderingTest : public SlideFixture {};

TEST_F(SlideRenderingTest, APushMidSlideShowsBothSnapshotsSideBySideWithoutAGap) {
    rt::StageRenderer renderer(stage, SCREEN_W, SCREEN_H);  // white behind everything
    auto a = page(RED), b = page(BLUE);
    stack->push(a);
    finishSlides();
    stack->push(b);
    midSlide();
    ASSERT_NE(snapshotOf(*a), nullptr);
    ASSERT_NE(snapshotOf(*b), nullptr);
    ASSERT_GT(b->x(), 0);
    ASSERT_LT(b->x(), W);

    renderer.render();
    // The pages are layers: the screen is the frame buffer with them composed over it.
    const auto frame = renderer.composedFrame();
    rt::PngFile::write(frame, std::string(TEST_OUT_DIR) + "/push_mid_slide.png");

    // Red and blue have no green; the white background has. A seam where both pages cover part of
    // one pixel may let a trace through, a gap lets it through fully.
    const double seam = b->x() * SCREEN_W / W;
    for (int y : {0, SCREEN_H / 2, SCREEN_H - 1}) {
        SCOPED_TRACE("row " + std::to_string(y));
        int tinted = 0;
        for (int x = 0; x < SCREEN_W; ++x) {
            Rgb c = rgbAt(frame, x, y);
            EXPECT_LT(c.g, 70) << "background at column " << x << " (seam at " << seam << ")";
            if (c.g > 8) ++tinted;
        }
        EXPECT_LE(tinted, 1);
        Rgb left = rgbAt(frame, int(std::floor(seam)) - 1, y), right = rgbAt(frame, int(std::ceil(seam)), y);
        EXPECT_GT(left.r, 240) << "page A ends at the seam";
        EXPECT_GT(right.b, 240) << "page B starts at the seam";
    }
}

}  // namespace

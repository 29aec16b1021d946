// The frames of the real game as the window composes them (the frame buffer repainted only where
// something changed, the sliding pages composited as layers) against a repaint of everything:
// exactly the same where the layers sit on whole pixels, within a pixel's shift where not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/render/PngFile.h"
#include "tests/app/GameRun.h"

namespace {

int channel(std::uint32_t p, int shift) { return int(p >> shift & 0xFF); }

// Pixels of `shown` outside the range of the five horizontally nearest pixels of `full` by more
// than `slack`: a layer rounded to the nearest pixel is at most half a pixel off, and a filtered
// picture sampled half a pixel apart may dip a little deeper at a thin line. The screen's first
// and last columns have neighbours on one side only and are left out.
long outsideNeighbours(const rt::BitmapData& shown, const rt::BitmapData& full, int slack) {
    long n = 0;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 1; x + 1 < full.width(); ++x) {
            const std::uint32_t p = shown.getPixel32(x, y);
            bool outside = false;
            for (int shift : {0, 8, 16}) {
                int lo = 255, hi = 0;
                for (int dx = -2; dx <= 2; ++dx) {
                    const int c = channel(full.getPixel32(std::clamp(x + dx, 0, full.width() - 1), y), shift);
                    lo = std::min(lo, c), hi = std::max(hi, c);
                }
                const int c = channel(p, shift);
                outside = outside || c < lo - slack || c > hi + slack;
            }
            n += outside;
        }
    return n;
}

long differing(const rt::BitmapData& a, const rt::BitmapData& b) {
    long n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.getPixel32(x, y) != b.getPixel32(x, y);
    return n;
}

bool onWholePixels(const std::vector<rt::ScreenLayer>& layers, double scaleX) {
    return std::all_of(layers.begin(), layers.end(), [&](const rt::ScreenLayer& l) {
        auto* o = static_cast<const rt::DisplayObject*>(l.id);
        const double x = o->concatenatedMatrix().affine().tx * scaleX;
        return std::abs(x - std::round(x)) < 1e-6;
    });
}

class ComposedFramesTest : public gametest::GameRun {
protected:
    void expectLikeAFullRepaint(const std::string& what) {
        const rt::BitmapData& shown = harness.frame();
        const rt::BitmapData full = harness.renderer().paintWhole();
        const bool whole = onWholePixels(harness.renderer().layers(), harness.renderer().scaleX());
        const long wrong = whole ? differing(shown, full) : outsideNeighbours(shown, full, 12);
        if (wrong) {
            rt::PngFile::write(shown, std::string(TEST_OUT_DIR) + "/composed_" + what + ".png");
            rt::PngFile::write(full, std::string(TEST_OUT_DIR) + "/full_" + what + ".png");
        }
        EXPECT_EQ(wrong, 0) << what << (whole ? " (on whole pixels)" : " (between pixels)");
    }
};

TEST_F(ComposedFramesTest, ASlideFromTheTitleToTheLevelSelectLooksLikeItsFullRepaints) {
    start();
    harness.advance(1500);
    harness.frame();
    harness.pointer().clickOn("start_mc");
    int composited = 0, wholeFrames = 0;
    for (int frame = 0; frame < 30; ++frame) {
        harness.runFrames(1);
        harness.frame();
        if (!harness.renderer().layers().empty()) {
            ++composited;
            wholeFrames += onWholePixels(harness.renderer().layers(), harness.renderer().scaleX());
            EXPECT_EQ(harness.renderer().lastRepaintedPixels(), 0) << "frame " << frame << " repainted under the pages";
        }
        expectLikeAFullRepaint("slide_" + std::to_string(frame));
    }
    EXPECT_GT(composited, 15) << "the pages slid as layers";
    EXPECT_GT(wholeFrames, 0) << "some frames put the layers on whole pixels";
    EXPECT_TRUE(harness.renderer().layers().empty()) << "the pages are back in the frame buffer after the slide";
    expectLikeAFullRepaint("after_slide");
}

TEST_F(ComposedFramesTest, APressAndReleaseOnTheLevelSelectRepaintLikeAFullRepaint) {
    start();
    harness.advance(1500);
    harness.pointer().clickOn("start_mc");
    harness.advance(1000);
    harness.frame();
    harness.pointer().pressOn("level_1");
    for (int frame = 0; frame < 10; ++frame) {
        harness.runFrames(1);
        expectLikeAFullRepaint("press_" + std::to_string(frame));
        EXPECT_LT(harness.renderer().lastRepaintedPixels(), gametest::SCREEN_W * gametest::SCREEN_H / 2);
    }
    harness.pointer().release(5, 5);  // away from the button: no click
    harness.runFrames(1);
    expectLikeAFullRepaint("release");
}

}  // namespace

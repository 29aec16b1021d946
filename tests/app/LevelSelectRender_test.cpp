// The level select of the real game as the player sees it, drawn with the game's own art and
// left in the build's output as render_level_select.png.
#include <gtest/gtest.h>

#include <string>

#include "runtime/render/PngFile.h"
#include "src/data/IO.h"
#include "tests/app/GameRun.h"

namespace {

class LevelSelectRenderTest : public gametest::GameRun {
protected:
    // The screen rectangle of a level button (the stage is drawn at twice its size).
    rt::Rectangle onScreen(int level) {
        auto r = harness.pointer().find("level_" + std::to_string(level))->getBounds(stage.get());
        const double sx = double(gametest::SCREEN_W) / stage->stageWidth();
        const double sy = double(gametest::SCREEN_H) / stage->stageHeight();
        return {r.x * sx, r.y * sy, r.width * sx, r.height * sy};
    }

    // The share of pixels that differ between two equally sized screen rectangles.
    static double difference(const rt::BitmapData& frame, const rt::Rectangle& a, const rt::Rectangle& b) {
        int w = int(std::min(a.width, b.width)), h = int(std::min(a.height, b.height)), differ = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                differ += frame.getPixel32(int(a.x) + x, int(a.y) + y) != frame.getPixel32(int(b.x) + x, int(b.y) + y);
        return w * h > 0 ? double(differ) / (w * h) : 0;
    }
};

TEST_F(LevelSelectRenderTest, NineButtonsOnScreenShowingCompletedOpenAndLockedApart) {
    start();
    kit::IO::writeData("level1_completed", true);
    harness.advance(1500);
    tap("start_mc");
    const auto& frame = harness.frame();
    rt::PngFile::write(frame, std::string(TEST_OUT_DIR) + "/render_level_select.png");

    for (int n = 1; n <= 9; ++n) {
        auto r = onScreen(n);
        EXPECT_GE(r.x, 0) << n;
        EXPECT_GE(r.y, 0) << n;
        EXPECT_LE(r.x + r.width, gametest::SCREEN_W) << n;
        EXPECT_LE(r.y + r.height, gametest::SCREEN_H) << n;
    }
    // Completed, open (under the finger tip) and locked look different; two locked ones alike.
    EXPECT_GT(difference(frame, onScreen(1), onScreen(2)), 0.1);
    EXPECT_GT(difference(frame, onScreen(1), onScreen(3)), 0.1);
    EXPECT_GT(difference(frame, onScreen(2), onScreen(3)), 0.1);
    EXPECT_LT(difference(frame, onScreen(4), onScreen(5)), 0.2) << "only the number differs";
}

}  // namespace

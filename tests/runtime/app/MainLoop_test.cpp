#include "runtime/app/MainLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace rt {
namespace {

// The loop runs on real time, so it is only checked for its ends: it shows the first frame, hands
// on every event and stops when the window is closed.
TEST(MainLoop, HandsOnEventsAndStopsWhenTheWindowCloses) {
    Window window("test", 64, 48);
    auto stage = Stage::create(32, 24);
    StageRenderer renderer(stage, 64, 48);
    SDL_Event user{};
    user.type = SDL_USEREVENT;
    SDL_PushEvent(&user);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    int heard = 0;
    MainLoop(window, renderer, [&](const SDL_Event& e) { heard += e.type == SDL_USEREVENT; }).run();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(renderer.takeUploads().empty()) << "the first frame was uploaded";
}

// A frame in which nothing changed costs no upload and no present; a change uploads only around
// itself, and the window then shows the same pixels as the frame buffer.
TEST(MainLoop, ShowsOnlyChangedFramesAndUploadsOnlyWhatChanged) {
    Window window("test", 64, 48);
    auto stage = Stage::create(32, 24);
    StageRenderer renderer(stage, 64, 48);
    auto dot = Shape::create();
    dot->graphics().beginFill(0xFF0000);
    dot->graphics().drawRect(0, 0, 4, 4);
    stage->addChild(dot);
    MainLoop loop(window, renderer, nullptr);
    renderer.render();
    EXPECT_TRUE(loop.show());
    EXPECT_EQ(window.uploadedPixels(), 64 * 48);
    renderer.render();
    EXPECT_FALSE(loop.show());
    EXPECT_EQ(window.presents(), 1);
    dot->setX(20);
    renderer.render();
    EXPECT_TRUE(loop.show());
    EXPECT_EQ(window.presents(), 2);
    EXPECT_LT(window.uploadedPixels() - 64 * 48, 64 * 48 / 4);
    const auto shown = window.readPixels();
    const BitmapData& frame = renderer.frameBuffer();
    long differing = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) differing += (shown[y * 64 + x] | 0xFF000000u) != frame.getPixel32(x, y);
    EXPECT_EQ(differing, 0);
}

// A layer whose edges are soft is composed by the window as in the renderer's composed frame: its
// opaque core copied, its edges blended over the frame buffer, wherever it moves.
TEST(MainLoop, TheWindowShowsLayersAsTheComposedFrameHasThem) {
    Window window("test", 64, 48);
    auto stage = Stage::create(32, 24);
    StageRenderer renderer(stage, 64, 48);
    auto ground = Shape::create();
    ground->graphics().beginFill(0x3366CC);
    ground->graphics().drawRect(0, 0, 32, 24);
    stage->addChild(ground);
    auto page = Shape::create();
    page->graphics().beginFill(0xFFAA00);
    page->graphics().drawRect(0.3, 0.3, 12.4, 9.4);
    page->setLayer(true);
    stage->addChild(page);
    MainLoop loop(window, renderer, nullptr);
    for (double x : {2.0, 7.5, 13.0}) {
        page->setX(x);
        renderer.render();
        loop.show();
        ASSERT_EQ(renderer.layers().size(), 1u);
        const BitmapData composed = renderer.composedFrame();
        const auto shown = window.readPixels();
        int worst = 0;
        for (int y = 0; y < 48; ++y)
            for (int px = 0; px < 64; ++px) {
                const std::uint32_t a = shown[y * 64 + px], b = composed.getPixel32(px, y);
                for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
            }
        EXPECT_LE(worst, 2) << "layer at " << x;
    }
}

}  // namespace
}  // namespace rt

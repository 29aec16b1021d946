#include "runtime/app/MainLoop.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace rt

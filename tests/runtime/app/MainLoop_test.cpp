#include "runtime/app/MainLoop.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace rt

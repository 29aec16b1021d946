#include "runtime/app/SdlPointerBridge.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"

namespace rt {
namespace {

// A 100 x 50 design stage on a 400 x 100 screen: 4 pixels per unit across, 2 down.
struct Bridge : ::testing::Test {
    std::shared_ptr<Stage> stage = Stage::create(100, 50);
    PointerInput input{stage};
    SdlPointerBridge bridge{input, 400, 100, 4, 2};
    std::vector<std::string> seen;

    void SetUp() override {
        for (const char* type : {"mouseDown", "mouseUp", "mouseMove", "click"})
            stage->addEventListener(type, [this](Event& e) {
                auto& m = dynamic_cast<MouseEvent&>(e);
                seen.push_back(e.type() + "@" + std::to_string(int(m.stageX())) + "," + std::to_string(int(m.stageY())));
            });
    }
    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
};

TEST_F(Bridge, MouseClicksArriveInDesignUnits) {
    EXPECT_TRUE(bridge.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 200, 50)));
    EXPECT_TRUE(bridge.handle(mouseButton(SDL_MOUSEBUTTONUP, 200, 50)));
    EXPECT_EQ(seen, (std::vector<std::string>{"mouseDown@50,25", "mouseUp@50,25", "click@50,25"}));
}

TEST_F(Bridge, TouchesUseTheirNormalisedPositionAndCountOnce) {
    bridge.handle(finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
    // SDL's made-up mouse twin of the touch is dropped.
    EXPECT_FALSE(bridge.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_TOUCH_MOUSEID)));
    // A second finger is ignored while the first is down.
    bridge.handle(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    bridge.handle(finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
    EXPECT_EQ(seen, (std::vector<std::string>{"mouseDown@25,25", "mouseUp@25,25", "click@25,25"}));
}

TEST_F(Bridge, LosingFocusCancelsThePress) {
    bridge.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 40, 40));
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_TRUE(bridge.handle(lost));
    EXPECT_FALSE(input.pointerDown());
}

TEST_F(Bridge, OtherEventsAreNotPointerInput) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(bridge.handle(key));
    SDL_Event right = mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1);
    right.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(bridge.handle(right));
    EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace rt

#include "runtime/app/SdlPointerBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <ostream>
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
    bridge.handle(finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
    EXPECT_EQ(seen, (std::vector<std::string>{"mouseDown@25,25", "mouseUp@25,25", "click@25,25"}));
}

// The second finger takes the first one's press over: the first lets go without a click, and its
// lift is no longer heard.
TEST_F(Bridge, ASecondFingerTakesOver) {
    bridge.handle(finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
    bridge.handle(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    bridge.handle(finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
    bridge.handle(finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    EXPECT_EQ(seen, (std::vector<std::string>{"mouseDown@25,25", "mouseUp@25,25", "mouseDown@90,45", "mouseUp@90,45",
                                              "click@90,45"}));
}

// SDL may make up a touch from each mouse press (a hint on phones); the twin would otherwise take
// the mouse's own press over.
TEST_F(Bridge, TouchesMadeUpFromTheMouseAreDropped) {
    bridge.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 200, 50));
    SDL_Event twin = finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f);
    twin.tfinger.touchId = SDL_MOUSE_TOUCHID;
    EXPECT_FALSE(bridge.handle(twin));
    bridge.handle(mouseButton(SDL_MOUSEBUTTONUP, 200, 50));
    EXPECT_EQ(seen, (std::vector<std::string>{"mouseDown@50,25", "mouseUp@50,25", "click@50,25"}));
}

// Whatever takes the window away from the finger cancels its press: the focus lost, the window
// hidden or minimised, the app sent to the background.
struct Away {
    const char* what;
    SDL_Event event;
};

void PrintTo(const Away& a, std::ostream* out) { *out << a.what; }

class TakenAway : public Bridge, public ::testing::WithParamInterface<Away> {};

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event appEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

TEST_P(TakenAway, CancelsThePress) {
    int cancels = 0;
    stage->addEventListener(PointerInput::POINTER_CANCEL, [&](Event&) { ++cancels; });
    bridge.handle(finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
    EXPECT_TRUE(bridge.handle(GetParam().event));
    EXPECT_FALSE(input.pointerDown());
    EXPECT_EQ(cancels, 1);
    bridge.handle(finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
    EXPECT_EQ(seen, (std::vector<std::string>{"mouseDown@25,25", "mouseUp@25,25"})) << "no click";
}

INSTANTIATE_TEST_SUITE_P(Events, TakenAway,
                         testing::Values(Away{"FocusLost", windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
                                         Away{"Hidden", windowEvent(SDL_WINDOWEVENT_HIDDEN)},
                                         Away{"Minimised", windowEvent(SDL_WINDOWEVENT_MINIMIZED)},
                                         Away{"WillEnterBackground", appEvent(SDL_APP_WILLENTERBACKGROUND)},
                                         Away{"DidEnterBackground", appEvent(SDL_APP_DIDENTERBACKGROUND)}),
                         [](const auto& info) { return std::string(info.param.what); });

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

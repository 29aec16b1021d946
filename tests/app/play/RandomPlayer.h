#pragma once
// A small child at the screen: one seeded stream of gestures on the headless game. It presses,
// drags and lifts anywhere (on what is shown, on Home and the popup's buttons, at the stage's
// edges, over something other than what it holds), cancels, takes a drag over with a second
// finger, taps twice, holds long, waits and sometimes hurries on, all on the virtual clock. The
// same seed plays the same gestures; what the game does with them depends only on the game.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "runtime/app/HeadlessHarness.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Stage.h"

namespace randomplay {

class RandomPlayer {
public:
    // `favourites`: instance names worth pressing more often than anything else shown.
    RandomPlayer(rt::HeadlessHarness& harness, rt::Stage& stage, std::uint32_t seed,
                 std::vector<std::string> favourites);

    // Plays one gesture and lets the clock run on a little; says what it did.
    std::string step();
    // Whether the last gesture ended with no finger on the screen (lifted or cancelled).
    bool fingerUp() const { return !harness_.pointer().input().pointerDown(); }

    // Taps the first shown object of that name; false when there is none.
    bool tapOn(const std::string& name);

private:
    std::string tap(rt::Point p);
    std::string doubleTap(rt::Point p);
    std::string hold(rt::Point p);
    std::string drag(rt::Point from, rt::Point to, bool cancel);
    std::string secondFinger(rt::Point from, rt::Point to, rt::Point second);
    std::string hover(rt::Point to);
    std::string wait();

    // A point on something shown, on a favourite, at an edge or anywhere.
    rt::Point somewhere();
    rt::Point onSomethingShown();
    rt::Point at(const std::string& name);
    rt::Point insideOf(const rt::Rectangle& r);
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    double between(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
    void settle();

    rt::HeadlessHarness& harness_;
    rt::Stage& stage_;
    std::mt19937 rng_;
    std::vector<std::string> favourites_;
};

// The stage bounds of the shown objects that take the pointer (visible all the way up, not fully
// transparent, mouse-enabled), in display order.
std::vector<rt::Rectangle> pressableAreas(const rt::Stage& stage);
// Whether the object and all its containers are visible and not fully transparent.
bool shownOnStage(const rt::DisplayObject& object);

}  // namespace randomplay

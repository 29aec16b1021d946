/*
 * Covers what happens when several tweens want the same property of one target. A tween takes a
 * property over when it starts, not when it is made, and the older tween goes on with what it has
 * left or, having nothing left, ends without completing. The cases step the clock to moments
 * around each start and end, then read the puppet's values and the fixture's log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/tween/Tween.h"
#include "tests/runtime/tween/TweenFixture.h"

namespace {

using rt::Ease;
using rt::Tween;
using tweentest::advance;
using tweentest::frames;
using tweentest::Puppet;

using TweenOverwriteTest = tweentest::TweenFixture;

TEST_F(TweenOverwriteTest, LaterTweenTakesOneOverWhileTheOtherPropertyKeepsAnimating) {
    auto older = Tween::to(p, 1, {{"x", 100.0}, {"y", 100.0}}, {.ease = Ease::linear, .onComplete = note("older")});
    advance(500);
    Tween::to(p, 0.2, {{"x", -50.0}}, {.onComplete = note("newer")});
    // At 800 ms the newer tween is over and the older, linear one has y near 80; the bounds leave
    // room for frame steps.
    advance(300);
    EXPECT_EQ((*p)["x"], -50);
    EXPECT_TRUE(older->running()) << "still has y";
    EXPECT_GT((*p)["y"], 70);
    EXPECT_LT((*p)["y"], 100);
    // Reaches 1050 ms, past the older tween's end: it still completes, since it lost only one of
    // its two properties.
    advance(250);
    EXPECT_EQ((*p)["x"], -50) << "the older tween no longer moves x";
    EXPECT_EQ((*p)["y"], 100);
    EXPECT_EQ(log, (std::vector<std::string>{"newer", "older"}));
}

TEST_F(TweenOverwriteTest, TweenWhoseEveryPropertyIsTakenOverEndsWithoutCompleting) {
    auto slide = Tween::to(p, 0.4, {{"x", 300.0}}, {.onComplete = note("abandoned slide")});
    advance(200);
    Tween::to(p, 0.4, {{"x", -300.0}}, {.onComplete = note("new slide")});
    // One frame is enough for the new slide to start and take x; the old slide had no other
    // property and ends there.
    frames(1);
    EXPECT_FALSE(slide->active());
    advance(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"new slide"}));
    EXPECT_EQ((*p)["x"], -300);
}

TEST_F(TweenOverwriteTest, DelayedTweenLeavesTheRunningOneAloneUntilItStarts) {
    // A panel slides out, stays off for 0.3 s and slides back, from two tweens made at once.
    Tween::to(p, 0.5, {{"x", -200.0}}, {.onComplete = note("out")});
    Tween::to(p, 0.5, {{"x", 0.0}}, {.delay = 0.8, .onComplete = note("back")});
    advance(520);
    EXPECT_EQ(log, (std::vector<std::string>{"out"}));
    EXPECT_EQ((*p)["x"], -200);
    // At 780 ms the second tween is still 20 ms from its start, so x has to stay where the first
    // one left it.
    advance(260);
    EXPECT_EQ((*p)["x"], -200) << "still off";
    advance(540);
    EXPECT_EQ((*p)["x"], 0);
    EXPECT_EQ(log, (std::vector<std::string>{"out", "back"}));
}

TEST_F(TweenOverwriteTest, DelayedTweenTakesOverAtItsStartNotAtItsCreation) {
    auto running = Tween::to(p, 1, {{"x", 100.0}}, {.ease = Ease::linear, .onComplete = note("running")});
    Tween::to(p, 0.2, {{"x", -10.0}}, {.delay = 0.5, .onComplete = note("delayed")});
    advance(400);
    EXPECT_TRUE(running->running());
    EXPECT_GT((*p)["x"], 35);
    // At 550 ms the delayed tween has started, at 500 ms, and the running one has lost its only
    // property.
    advance(150);
    EXPECT_FALSE(running->active());
    advance(250);
    EXPECT_EQ((*p)["x"], -10);
    EXPECT_EQ(log, (std::vector<std::string>{"delayed"}));
}

TEST_F(TweenOverwriteTest, WaitingTweensOnOneProperty_AllRunInTurn) {
    // A hopping hint: ten hops scheduled at once, each a rise and a fall on y; none replaces another.
    p->values["y"] = 200;
    for (int i = 0; i < 10; ++i) {
        Tween::to(p, 0.3, {{"y", 150.0}}, {.delay = 2.3 * i, .onComplete = note("rise")});
        // The fall is due at the very moment the rise ends, so the rise has to complete before the
        // fall can take y from it; 20 log entries at the end show that it did.
        Tween::to(p, 0.5, {{"y", 200.0}}, {.delay = 2.3 * i + 0.3, .ease = Ease::bounceOut, .onComplete = note("fall")});
    }
    advance(2300 * 4 + 150);  // in the middle of the fifth rise
    EXPECT_LT((*p)["y"], 200);
    EXPECT_GT((*p)["y"], 150);
    // The last fall ends at 9 * 2300 + 300 + 500 = 21500 ms, so this step passes it wherever the
    // clock stood.
    advance(21500);
    EXPECT_EQ(log.size(), 20u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "fall"), 10);
    EXPECT_EQ((*p)["y"], 200);
    EXPECT_FALSE(Tween::isTweening(p.get()));
}

TEST_F(TweenOverwriteTest, TweensOfOtherTargetsAreNeverTakenOver) {
    auto q = std::make_shared<Puppet>();
    Tween::to(p, 0.3, {{"x", 10.0}}, {.onComplete = note("p")});
    // Both tweens name x, but a property is contested only within one target.
    Tween::to(q, 0.3, {{"x", 20.0}}, {.onComplete = note("q")});
    advance(400);
    EXPECT_EQ(log, (std::vector<std::string>{"p", "q"}));
    EXPECT_EQ((*p)["x"], 10);
    EXPECT_EQ((*q)["x"], 20);
}

TEST_F(TweenOverwriteTest, TweenWithoutPropertiesIsNeverTakenOver) {
    // Having no property from the outset must not count as having lost the last one, so this tween
    // runs its 0.3 s as a plain timer.
    Tween::to(p, 0.3, {}, {.onComplete = note("timer")});
    Tween::to(p, 0.1, {{"x", 5.0}});
    advance(400);
    EXPECT_EQ(log, (std::vector<std::string>{"timer"}));
}

}  // namespace

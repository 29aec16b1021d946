/*
 * Covers how tweens are ended early: from outside by target, with or without jumping to the end,
 * and from inside their own callbacks. The cases share the fixture's puppet and log. Callbacks
 * append to the log while the clock is advanced or while a completing kill runs, so its contents
 * show which tweens completed and in what order.
 */
#include <gtest/gtest.h>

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
using tweentest::Puppet;

using TweenKillTest = tweentest::TweenFixture;

TEST_F(TweenKillTest, KillTweensOfStopsRunningAndWaitingTweensWhereTheyAre) {
    Tween::to(p, 1, {{"x", 100.0}}, {.onComplete = note("running")});
    Tween::to(p, 1, {{"y", 100.0}}, {.delay = 0.5, .onComplete = note("waiting")});
    Tween::from(p, 1, {{"alpha", 0.0}}, {.delay = 0.5, .onComplete = note("waiting from")});
    advance(300);
    // The running tween stops in mid-course, so its value is taken before the kill and compared
    // after 2000 ms, by when even the delayed tweens would have ended at 1500 ms.
    double x = (*p)["x"];
    ASSERT_TRUE(Tween::isTweening(p.get()));
    Tween::killTweensOf(p.get());
    EXPECT_FALSE(Tween::isTweening(p.get()));
    advance(2000);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ((*p)["x"], x);
    EXPECT_EQ((*p)["y"], 0);
    EXPECT_EQ((*p)["alpha"], 0) << "a from-tween shows its start values from its creation";
}

TEST_F(TweenKillTest, KillWithCompleteJumpsToEndValuesAndCompletesInCreationOrder) {
    // A value other than the puppet's initial 1 shows that the from-tween ends at what it found
    // when it was made.
    p->values["alpha"] = 0.6;
    Tween::to(p, 1, {{"x", 100.0}}, {.onComplete = note("running")});
    Tween::to(p, 1, {{"y", 40.0}}, {.delay = 0.5, .onComplete = note("waiting")});
    Tween::from(p, 1, {{"alpha", 0.0}}, {.delay = 0.5, .onComplete = note("waiting from")});
    advance(300);
    Tween::killTweensOf(p.get(), true);
    // The clock has not moved since the kill, so the completions ran inside the call itself.
    EXPECT_EQ(log, (std::vector<std::string>{"running", "waiting", "waiting from"}));
    EXPECT_EQ((*p)["x"], 100);
    EXPECT_EQ((*p)["y"], 40);
    EXPECT_EQ((*p)["alpha"], 0.6);
    advance(2000);
    // The killed tweens must not complete a second time when their natural end passes.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TweenKillTest, KillTweensOfLeavesOtherTargetsAndDelayedCalls) {
    auto q = std::make_shared<Puppet>();
    Tween::to(p, 0.2, {{"x", 1.0}}, {.onComplete = note("p")});
    Tween::to(q, 0.2, {{"x", 1.0}}, {.onComplete = note("q")});
    // A delayed call has no target, so killing by target cannot reach it.
    Tween::delayedCall(0.1, note("call"));
    Tween::killTweensOf(p.get());
    advance(300);
    EXPECT_EQ(log, (std::vector<std::string>{"call", "q"}));
}

TEST_F(TweenKillTest, CallbacksMayKillTheirOwnTweenWhileItRuns) {
    std::shared_ptr<Tween> t;
    int updates = 0;
    t = Tween::to(p, 1, {{"x", 100.0}}, {.onComplete = note("complete"), .onUpdate = [&] {
                                             // The callback captures t by reference because the
                                             // handle is assigned only once Tween::to returns; the
                                             // first update comes later, from the clock.
                                             if (++updates == 3) t->kill();
                                         }});
    advance(1500);
    EXPECT_EQ(updates, 3);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenKillTest, CompletionMayEndEveryTweenOfItsTarget) {
    // A shake: a repeating jolt and a settle waiting for its delay; a return started later takes
    // the position over and, at its end, ends every tween of the item.
    Tween::to(p, 0.18, {{"x", 20.0}, {"y", -3.0}},
              {.delay = 0.1, .repeat = 99, .ease = Ease::expoInOut, .onComplete = note("jolt")});
    Tween::to(p, 0.2, {{"x", 0.0}, {"y", 0.0}},
              {.delay = 10.1, .ease = Ease::expoInOut, .onComplete = note("settle")});
    // The jolt waits 100 ms and lasts 180 ms a play, so at 400 ms it is two thirds through its
    // second play and x is away from 0.
    advance(400);
    EXPECT_NE((*p)["x"], 0);
    Tween::to(p, 0.4, {{"x", 50.0}, {"y", 60.0}}, {.onComplete = [&] {
                                                       log.push_back("return");
                                                       // The return has already taken x and y from the
                                                       // jolt; this call must also remove the settle, which
                                                       // still waits for 10.1 s, and it runs inside the
                                                       // completion of one of the tweens it ends.
                                                       Tween::killTweensOf(p.get());
                                                   }});
    // Runs past the jolt's natural end, 0.1 + 100 * 0.18 = 18.1 s, so that anything left over
    // would show.
    advance(20000);
    EXPECT_EQ(log, (std::vector<std::string>{"return"}));
    EXPECT_EQ((*p)["x"], 50);
    EXPECT_EQ((*p)["y"], 60);
}

TEST_F(TweenKillTest, CompletionsMayHandOverToEachOtherInALoopUntilStopped) {
    // A guide hand: forward leg after a wait, then a return leg, again and again.
    std::shared_ptr<Tween> leg;
    // Declared before it is assigned so that the inner completion can call it again; the lambdas
    // refer to these locals, which must outlive the loop.
    std::function<void()> forward;
    int loops = 0;
    forward = [&] {
        leg = Tween::to(p, 0.3, {{"x", 100.0}}, {.delay = 0.1, .onComplete = [&] {
                                                     // Zeroed before the return leg is made, so that this
                                                     // leg raises alpha from 0 to 1.
                                                     p->values["alpha"] = 0;
                                                     Tween::to(p, 0.2, {{"x", 0.0}, {"alpha", 1.0}},
                                                               {.onComplete = [&] {
                                                                    ++loops;
                                                                    forward();
                                                                }});
                                                 }});
    };
    forward();
    // One loop takes 100 + 300 + 200 = 600 ms; the extra 100 ms lets the third completion land but
    // is far too short for a fourth.
    advance(600 * 3 + 100);
    EXPECT_EQ(loops, 3);
    Tween::killTweensOf(p.get());
    advance(2000);
    EXPECT_EQ(loops, 3);
}

}  // namespace

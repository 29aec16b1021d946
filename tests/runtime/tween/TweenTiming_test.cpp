/*
 * Covers when tweens start, step, repeat and complete, and which values they show at those
 * moments. The clock is shared and keeps running from test to test, so the fixture steps one frame
 * and notes the time, and cases that need exact progress compute it from there. Expected values
 * come from that progress and the ease, while the ends of tweens are checked for exact equality.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/tween/Tween.h"
#include "tests/runtime/tween/Puppet.h"

namespace {

using rt::Ease;
using rt::Tween;
using tweentest::advance;
using tweentest::frames;
using tweentest::now;
using tweentest::Puppet;

// Starts every case on a frame, so that the time of the last step is the clock's time.
class TweenTimingTest : public ::testing::Test {
protected:
    void SetUp() override {
        frames(1);
        t0 = now();
    }
    double t0 = 0;
    std::shared_ptr<Puppet> p = std::make_shared<Puppet>();
};

// The numbers are awkward on purpose of the check: 17 + (-1/3 - 17) in doubles does not give back
// -1/3, so the last step has to set the end value itself.
struct EndCase {
    double seconds;
    double from;
    double to;
};

// The fixture is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class TweenEndValueTest : public TweenTimingTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TweenEndValueTest, LastStepLandsExactlyOnTheEndValue) {
    const EndCase& c = GetParam();
    p->values["x"] = c.from;
    bool done = false;
    Tween::to(p, c.seconds, {{"x", c.to}}, {.onComplete = [&] { done = true; }});
    frames(3);
    // Three frames are 50 ms, so for 0.4 s progress is 0.125, quadOut gives 1 - 0.875^2 =
    // 0.234375, and x goes from 0.1 to 0.146875.
    double progress = (now() - t0) / (c.seconds * 1000);
    EXPECT_DOUBLE_EQ((*p)["x"], c.from + (c.to - c.from) * Ease::quadOut(progress)) << "default ease";
    advance(c.seconds * 1000 + 20);
    EXPECT_TRUE(done);
    EXPECT_EQ((*p)["x"], c.to);
}

INSTANTIATE_TEST_SUITE_P(Durations, TweenEndValueTest,
                         ::testing::Values(EndCase{0.4, 0.1, 0.3}, EndCase{0.3, 17, -1.0 / 3}, EndCase{1.0 / 7, 0, 1e9},
                                           EndCase{2.2, 1, 0.7}));

TEST_F(TweenTimingTest, FromTweenShowsGivenValuesAtOnceAndEndsAtTheCurrentOnes) {
    p->values["alpha"] = 0.8;
    Tween::from(p, 0.5, {{"alpha", 0.0}}, {.delay = 0.2, .ease = Ease::linear});
    EXPECT_EQ((*p)["alpha"], 0.0) << "before any frame, and while it waits";
    advance(150);
    EXPECT_EQ((*p)["alpha"], 0.0);
    // At 350 ms the tween is 150 ms into its 500 ms, so alpha is near 0.24.
    advance(200);
    EXPECT_GT((*p)["alpha"], 0.0);
    EXPECT_LT((*p)["alpha"], 0.8);
    advance(400);
    EXPECT_EQ((*p)["alpha"], 0.8);
}

TEST_F(TweenTimingTest, DelayedTweenLeavesTargetAloneAndReadsStartValuesWhenItStarts) {
    std::vector<std::pair<std::string, double>> writes;
    p->writes = &writes;
    Tween::to(p, 0.4, {{"x", 100.0}}, {.delay = 0.5, .ease = Ease::linear});
    advance(200);
    // Goes straight into the map, past setNumber, so the write log records only what the tween
    // does.
    p->values["x"] = 60;  // moved by other code while the tween waits
    advance(250);
    EXPECT_TRUE(writes.empty());
    frames(4);
    // The clock stands at about 516.7 ms, so progress is about 0.042 and x about 61.7; starting
    // from the x seen at creation would give about 4.2.
    double progress = (now() - t0 - 500) / 400;
    ASSERT_GT(progress, 0);
    EXPECT_DOUBLE_EQ((*p)["x"], 60 + 40 * progress);
    advance(420);
    EXPECT_EQ((*p)["x"], 100);
}

TEST_F(TweenTimingTest, RepeatRestartsFromStartValuesAndCompletesOnceAfterTheLastPlay) {
    int completions = 0;
    std::vector<double> seen;
    Tween::to(p, 0.3, {{"x", 90.0}},
              {.repeat = 2, .ease = Ease::linear, .onComplete = [&] { ++completions; },
               .onUpdate = [&] { seen.push_back((*p)["x"]); }});
    frames(27);  // 450 ms: halfway through the second play
    EXPECT_NEAR((*p)["x"], 45, 1e-6);
    // Within one linear play the values only rise, so a drop between neighbours marks a restart.
    auto fall = std::adjacent_find(seen.begin(), seen.end(), [](double a, double b) { return b < a; });
    EXPECT_NE(fall, seen.end()) << "the second play began again from 0";
    advance(420);  // 870 ms: last play not over
    EXPECT_EQ(completions, 0);
    // Repeat 2 means three plays, 3 * 300 = 900 ms, and this step reaches 910 ms.
    advance(40);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ((*p)["x"], 90);
    advance(1000);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTimingTest, RepeatForeverRunsUntilKilled) {
    bool done = false;
    auto t = Tween::to(p, 0.1, {{"x", 10.0}}, {.repeat = -1, .onComplete = [&] { done = true; }});
    // Covers about 50 plays of 100 ms.
    advance(5000);
    EXPECT_TRUE(t->running());
    t->kill();
    advance(200);
    EXPECT_FALSE(done);
    EXPECT_FALSE(Tween::isTweening(p.get()));
}

TEST_F(TweenTimingTest, CompletionsComeInOrderOfEndTime) {
    struct Case {
        std::string name;
        double seconds;
        double delay;
        int repeat;
        bool call;
    };
    const std::vector<Case> cases = {
        {"a: 0.5 s", 0.5, 0, 0, false},
        {"b: 0.1 s after 0.2 s", 0.1, 0.2, 0, false},
        {"c: 3 x 0.08 s", 0.08, 0, 2, false},
        {"d: call after 0.4 s", 0, 0.4, 0, true},
    };
    std::vector<std::string> log;
    // Holds the puppets for the whole test, since a tween whose target has died is dropped without
    // completing.
    std::vector<std::shared_ptr<Puppet>> targets;
    for (const Case& c : cases) {
        auto complete = [&log, name = c.name] { log.push_back(name); };
        if (c.call) {
            Tween::delayedCall(c.delay, complete);
            continue;
        }
        targets.push_back(std::make_shared<Puppet>());
        Tween::to(targets.back(), c.seconds, {{"y", 5.0}}, {.delay = c.delay, .repeat = c.repeat, .onComplete = complete});
    }
    advance(600);
    // The ends fall at 3 * 80 = 240, 200 + 100 = 300, 400 and 500 ms, an order that differs from
    // the order of creation.
    EXPECT_EQ(log, (std::vector<std::string>{"c: 3 x 0.08 s", "b: 0.1 s after 0.2 s", "d: call after 0.4 s", "a: 0.5 s"}));
}

TEST_F(TweenTimingTest, LastUpdateSeesTheEndValuesBeforeTheCompletionRuns) {
    std::vector<std::string> log;
    Tween::to(p, 0.2, {{"y", 5.0}},
              {.onComplete = [&] { log.push_back("complete"); },
               .onUpdate = [&] { log.push_back((*p)["y"] == 5.0 ? "update at end" : "update"); }});
    advance(300);
    // Needs at least one update before the final pair, and makes the index below valid.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[log.size() - 2], "update at end");
    EXPECT_EQ(log.back(), "complete");
}

TEST_F(TweenTimingTest, ZeroDurationTweenSetsEndValuesAtTheNextStep) {
    bool done = false;
    Tween::to(p, 0, {{"x", 7.0}}, {.onComplete = [&] { done = true; }});
    // Even with no duration the tween writes nothing while it is being made.
    EXPECT_EQ((*p)["x"], 0);
    frames(1);
    EXPECT_EQ((*p)["x"], 7);
    EXPECT_TRUE(done);
}

TEST_F(TweenTimingTest, DelayedCallRunsOnceAtTheFirstFrameItIsDueAndCanBeCancelled) {
    int calls = 0;
    auto call = Tween::delayedCall(0.1, [&] { ++calls; });
    // Adds 100 rather than 1, so a cancelled call that ran anyway could not be mistaken for the
    // other running twice.
    auto cancelled = Tween::delayedCall(0.1, [&] { calls += 100; });
    advance(99);
    EXPECT_EQ(calls, 0);
    cancelled->kill();
    advance(20);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(call->active());
    advance(500);
    EXPECT_EQ(calls, 1);
}

}  // namespace

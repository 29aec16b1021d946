/*
 * Covers the ways a tween can lose its footing: its target dies, its domain is unloaded, or its
 * arguments are wrong. In the first two, the cases hold on to something that outlives the loss,
 * such as a write log, a weak pointer or a handle, and advance the clock well past the natural end
 * to show that nothing more is written or called. The bad-input table feeds one test that expects
 * the exact message and an unchanged puppet.
 */
#include <gtest/gtest.h>

#include <functional>
#include <cctype>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Domain.h"
#include "runtime/tween/Tween.h"
#include "tests/runtime/tween/TweenFixture.h"

namespace {

using rt::Domain;
using rt::Tween;
using rt::TweenOptions;
using tweentest::advance;
using tweentest::frames;
using tweentest::Puppet;

using TweenSafetyTest = tweentest::TweenFixture;

TEST_F(TweenSafetyTest, TweenOfADestroyedTargetIsDroppedWithoutTouchingIt) {
    // Kept outside the puppet, so writes can still be counted once it is gone.
    std::vector<std::pair<std::string, double>> writes;
    p->writes = &writes;
    // Serves only as a key for lookups after the puppet has died; it is not dereferenced.
    const rt::Animatable* key = p.get();
    // Weak handles do not keep the tweens alive, so expiry shows that the tween system has let go
    // of them too.
    std::weak_ptr<Tween> running = Tween::to(p, 1, {{"x", 10.0}}, {.onComplete = note("running")});
    std::weak_ptr<Tween> waiting = Tween::to(p, 1, {{"y", 10.0}}, {.delay = 0.5, .onComplete = note("waiting")});
    advance(100);
    p.reset();
    std::size_t before = writes.size();
    frames(1);
    EXPECT_TRUE(running.expired()) << "released at the first frame after the target died";
    EXPECT_TRUE(waiting.expired());
    advance(2000);
    EXPECT_EQ(writes.size(), before);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(Tween::isTweening(key));
    Tween::killTweensOf(key, true);  // completes nothing, touches nothing
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenSafetyTest, TargetDestroyedByAnotherTweensCompletionIsNotTouched) {
    std::vector<std::pair<std::string, double>> writes;
    p->writes = &writes;
    auto owner = std::make_shared<Puppet>();
    // The owner's tween ends at 100 ms and destroys p from its completion, while p's own tween
    // still has 400 ms to go.
    Tween::to(owner, 0.1, {{"x", 1.0}}, {.onComplete = [&] { p.reset(); }});
    Tween::to(p, 0.5, {{"x", 1.0}}, {.onComplete = note("orphan")});
    advance(120);
    std::size_t before = writes.size();
    advance(1000);
    EXPECT_EQ(writes.size(), before);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenSafetyTest, UnloadingADomainCancelsItsTweensAndDelayedCallsOnly) {
    auto level = std::make_unique<Domain>("level");
    std::shared_ptr<Tween> levelTween;
    {
        // What is made while the scope is open belongs to the level; the tween made after the
        // block belongs to the program and must survive the unload.
        Domain::Scope scope(*level);
        levelTween = Tween::to(p, 0.5, {{"x", 10.0}}, {.onComplete = note("level tween")});
        Tween::to(p, 0.5, {{"y", 10.0}}, {.delay = 1, .onComplete = note("level waiting")});
        Tween::delayedCall(0.2, note("level call"));
    }
    Tween::to(p, 0.5, {{"alpha", 0.0}}, {.onComplete = note("program tween")});
    // Unloads with one level tween running and the level's other tween and its call still waiting,
    // so both states are covered.
    advance(100);
    double x = (*p)["x"];
    level->unload();
    EXPECT_FALSE(levelTween->active());
    advance(2000);
    EXPECT_EQ(log, (std::vector<std::string>{"program tween"}));
    EXPECT_EQ((*p)["x"], x);
    EXPECT_EQ((*p)["y"], 0);
}

TEST_F(TweenSafetyTest, TweenMadeWhileAnUnloadedDomainIsCurrentNeverRuns) {
    Domain level("level");
    level.unload();
    Domain::Scope scope(level);
    // The handle returned is not null even though the tween is dead from the start, so it can be
    // asked for its state.
    auto t = Tween::to(p, 0.1, {{"x", 10.0}}, {.onComplete = note("tween")});
    auto call = Tween::delayedCall(0.1, note("call"));
    EXPECT_FALSE(t->active());
    EXPECT_FALSE(call->active());
    advance(300);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ((*p)["x"], 0);
}

TEST_F(TweenSafetyTest, CallbacksRunInsideTheDomainThatMadeTheTween) {
    Domain level("level");
    std::vector<std::string> domains;
    // Records the domain current at the time of the call, not at the time the callback was made.
    auto where = [&] { domains.push_back(Domain::current().name()); };
    {
        Domain::Scope scope(level);
        Tween::to(p, 0.1, {{"x", 1.0}}, {.onComplete = where, .onUpdate = where});
        Tween::delayedCall(0.05, where);
    }
    // The scope has closed by now, so each callback has to re-enter the level's domain, and leave
    // it again for the last check to find the program's.
    advance(200);
    // Without this the loop below would pass even if no callback had run.
    ASSERT_FALSE(domains.empty());
    for (const auto& d : domains) EXPECT_EQ(d, "level");
    EXPECT_EQ(Domain::current().name(), "program");
}

// One bad call and the exact text of its error; make receives a fresh puppet, which the cases that
// need no target ignore.
struct BadCase {
    const char* name;
    std::function<void(std::shared_ptr<Puppet>)> make;
    const char* message;
};

// Two cases use from with a good x first: a from-tween writes its start values when it is made, so
// the later bad entry has to be found before x is touched.
const BadCase badCases[] = {
    {"null target", [](auto) { Tween::to(nullptr, 1, {{"x", 1.0}}); }, "tween target is null"},
    {"negative duration", [](auto p) { Tween::to(p, -1, {{"x", 1.0}}); },
     "tween duration must be a finite number of seconds, 0 or more (got -1)"},
    {"infinite duration", [](auto p) { Tween::to(p, std::numeric_limits<double>::infinity(), {{"x", 1.0}}); },
     "tween duration must be a finite number of seconds, 0 or more (got inf)"},
    {"NaN delay", [](auto p) { Tween::to(p, 1, {{"x", 1.0}}, {.delay = std::nan("")}); },
     "tween delay must be a finite number of seconds, 0 or more (got nan)"},
    {"repeat below -1", [](auto p) { Tween::to(p, 1, {{"x", 1.0}}, {.repeat = -2}); },
     "tween repeat must be -1 (forever) or more (got -2)"},
    {"no ease", [](auto p) { Tween::to(p, 1, {{"x", 1.0}}, {.ease = nullptr}); }, "tween ease must not be null"},
    {"unknown property after a good one",
     [](auto p) { Tween::from(p, 1, {{"x", 5.0}, {"heigth", 1.0}}); },
     "tween target has no numeric property 'heigth'"},
    {"NaN value", [](auto p) { Tween::from(p, 1, {{"x", 5.0}, {"y", std::nan("")}}); },
     "tween value of 'y' must be finite (got nan)"},
    {"property twice", [](auto p) { Tween::to(p, 1, {{"x", 5.0}, {"x", 6.0}}); }, "tween property 'x' is given twice"},
    {"delayed call without function", [](auto) { Tween::delayedCall(1, nullptr); }, "delayed call needs a function"},
    {"delayed call with negative time", [](auto) { Tween::delayedCall(-0.5, [] {}); },
     "tween delay must be a finite number of seconds, 0 or more (got -0.5)"},
};

class TweenBadInputTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(TweenBadInputTest, FailsWithAClearMessageAndChangesNothing) {
    auto p = std::make_shared<Puppet>();
    auto before = p->values;
    try {
        GetParam().make(p);
        // Reached only if nothing was thrown; an exception of another type is not caught here and
        // fails the test as well.
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
    EXPECT_EQ(p->values, before);
    EXPECT_FALSE(Tween::isTweening(p.get()));
}

// Test names may hold only letters, digits and underscores, so other characters are replaced:
// "repeat below -1" becomes "repeat_below__1".
INSTANTIATE_TEST_SUITE_P(Inputs, TweenBadInputTest, ::testing::ValuesIn(badCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

}  // namespace

/*
 * Checks repeating timers and one-off delays by moving the scheduler's virtual clock by hand, so
 * nothing waits for real time. Callbacks run inside advance(), and the tests then compare counts
 * or logs with what should have fallen due. The scheduler is one instance shared by all the tests
 * and its time carries over from one to the next, so expectations are relative to the time at
 * which a test starts.
 */
#include "runtime/core/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Domain.h"
#include "runtime/core/Scheduler.h"

namespace {

using rt::Delay;
using rt::Event;
using rt::Scheduler;
using rt::setTimeout;
using rt::Timer;

Scheduler& clock() { return Scheduler::instance(); }

// A repeat count of 0 means the timer goes on without end and never completes.
struct RepeatCase {
    int repeatCount;
    double advanceMs;
    int ticks;
    int completes;
};

class TimerRepeats : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(TimerRepeats, TicksThenCompletesOnce) {
    const RepeatCase& c = GetParam();
    auto timer = std::make_shared<Timer>(100, c.repeatCount);
    int ticks = 0, completes = 0;
    timer->addEventListener(Timer::TIMER, [&](Event&) { ++ticks; });
    timer->addEventListener(Timer::TIMER_COMPLETE, [&](Event&) {
        ++completes;
        // The last tick is already counted when completion is announced.
        EXPECT_EQ(timer->currentCount(), c.repeatCount);
    });
    timer->start();
    clock().advance(c.advanceMs);
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(completes, c.completes);
    EXPECT_EQ(timer->currentCount(), c.ticks);
    EXPECT_EQ(timer->running(), c.completes == 0);
}

// With a period of 100, 299 ms reach the ticks at 100 and 200 but not the third. A tick due
// exactly where the advance ends still runs, as the case of 1 repeat and 100 ms shows.
INSTANTIATE_TEST_SUITE_P(Counts, TimerRepeats,
                         ::testing::Values(RepeatCase{3, 350, 3, 1}, RepeatCase{3, 1000, 3, 1},
                                           RepeatCase{3, 299, 2, 0}, RepeatCase{1, 100, 1, 1},
                                           RepeatCase{0, 1000, 10, 0}));

TEST(Timer, StopResetAndRestart) {
    auto timer = std::make_shared<Timer>(50, 0);
    int ticks = 0;
    timer->addEventListener(Timer::TIMER, [&](Event&) {
        // Stopping inside the tick must also prevent the next one, although the advance has time
        // for eight more.
        if (++ticks == 2) timer->stop();  // from inside its own tick
    });
    timer->start();
    clock().advance(500);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(timer->currentCount(), 2);
    timer->reset();
    EXPECT_EQ(timer->currentCount(), 0);
    timer->start();
    clock().advance(49);
    EXPECT_EQ(ticks, 2);  // a restart waits a whole delay
    clock().advance(1);
    EXPECT_EQ(ticks, 3);
}

TEST(Timer, DestroyedTimerNeverTicks) {
    int ticks = 0;
    {
        // The block holds the only shared pointer, so the timer dies while still running.
        auto timer = std::make_shared<Timer>(10, 0);
        timer->addEventListener(Timer::TIMER, [&](Event&) { ++ticks; });
        timer->start();
    }
    clock().advance(100);
    EXPECT_EQ(ticks, 0);
}

TEST(Timer, NegativeDelayIsRefused) {
    EXPECT_THROW(Timer(-1), std::invalid_argument);
    Timer t(5);
    EXPECT_THROW(t.setDelay(-5), std::invalid_argument);
}

TEST(Timers, DueInOneAdvanceRunInTimeOrderThenCreationOrder) {
    // The shared clock need not stand at 0 here, so the stamps are taken relative to this moment.
    double start = clock().now();
    std::vector<std::string> log;
    auto stamp = [&](const std::string& who) { log.push_back(who + "@" + std::to_string(int(clock().now() - start))); };
    auto every20 = std::make_shared<Timer>(20, 3), every30 = std::make_shared<Timer>(30, 2);
    every20->addEventListener(Timer::TIMER, [&](Event&) { stamp("a"); });
    every30->addEventListener(Timer::TIMER, [&](Event&) { stamp("b"); });
    every20->start();
    every30->start();
    Delay d1 = setTimeout([&] { stamp("d1"); }, 30);
    Delay d2 = setTimeout([&] { stamp("d2"); }, 30);
    clock().advance(60);
    // At 60 ms "b" comes before "a" although its timer was made later: its tick was set up at 30
    // ms, that of "a" at 40 ms. Ties therefore go by when each wait began.
    EXPECT_EQ(log, (std::vector<std::string>{"a@20", "b@30", "d1@30", "d2@30", "a@40", "b@60", "a@60"}));
}

TEST(Delays, FractionsRunAtTheNextTurnNotAtOnce) {
    std::vector<std::string> log;
    setTimeout(
        [&] {
            log.push_back("outer");
            setTimeout([&] { log.push_back("inner"); }, 0.5);
            log.push_back("outer done");
        },
        0.5);
    EXPECT_TRUE(log.empty());
    clock().advance(0);
    EXPECT_TRUE(log.empty());
    // One millisecond is enough for both delays. "outer done" comes before "inner" because
    // setTimeout does not run its callback within the call.
    clock().advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "outer done", "inner"}));
}

TEST(Delays, FractionalDelayKeepsItsPlaceAmongWholeOnes) {
    std::vector<int> log;
    setTimeout([&] { log.push_back(2); }, 1.5);
    setTimeout([&] { log.push_back(1); }, 1);
    setTimeout([&] { log.push_back(3); }, 2);
    // 1.2 lies between the delays of 1 and 1.5, so only the first has run. The next advance
    // reaches 2.2 and runs the other two in order of time, not of creation.
    clock().advance(1.2);
    EXPECT_EQ(log, (std::vector<int>{1}));
    clock().advance(1);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
}

TEST(Delays, CancelledOnesNeverRun) {
    int runs = 0;
    Delay a = setTimeout([&] { ++runs; }, 10);
    Delay b;
    // b is captured by reference since it receives its handle only on the next line; by 5 ms it
    // refers to the delay due at 10.
    setTimeout([&] { b.cancel(); }, 5);  // cancelled by an earlier delay
    b = setTimeout([&] { ++runs; }, 10);
    EXPECT_TRUE(a.pending());
    a.cancel();
    // Cancelling again does nothing.
    a.cancel();
    EXPECT_FALSE(a.pending());
    clock().advance(20);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(b);
    Delay().cancel();  // an empty handle is harmless
}

TEST(Delays, DroppedHandleStillRuns) {
    int runs = 0;
    // The returned handle is dropped at once, and the scheduler still keeps the delay.
    setTimeout([&] { ++runs; }, 3);
    clock().advance(3);
    EXPECT_EQ(runs, 1);
}

TEST(Delays, UnloadedDomainDropsItsDelays) {
    int runs = 0;
    rt::Domain level("level");
    Delay d;
    {
        rt::Domain::Scope in(level);
        // The open scope ties the delay to the domain. The handle outlives the unload and then
        // reports that nothing is pending.
        d = setTimeout([&] { ++runs; }, 5);
    }
    EXPECT_TRUE(d.pending());
    level.unload();
    EXPECT_FALSE(d.pending());
    clock().advance(10);
    EXPECT_EQ(runs, 0);
}

TEST(Clock, GetTimerIsWholeMillisecondsOfTheVirtualClock) {
    // Moves the clock by a fraction, so that getTimer can be seen to cut it off rather than round.
    clock().advance(0.75);
    double now = clock().now();
    EXPECT_EQ(rt::getTimer(), static_cast<std::int64_t>(now));
    clock().advance(1000);
    EXPECT_EQ(rt::getTimer(), static_cast<std::int64_t>(now + 1000));
}

}  // namespace

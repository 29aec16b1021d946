/*
 * Checks an object that puts calls off to later frames in two ways. Deferred calls are keyed by
 * function, so repeated requests merge, and they run together on the next frame; queued calls are
 * kept one by one and run one per frame, after that frame's deferred calls. Most tests make
 * requests to a recorder, step the scheduler frame by frame and compare the order of what ran. The
 * rest cover what becomes of waiting work when a call throws, or when its owner, its level or the
 * object itself goes away.
 */
#include "src/utils/CallLater.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Domain.h"
#include "runtime/core/Scheduler.h"
#include "tests/support/ContainedErrors.h"

namespace {

using kit::CallLater;

void nextFrame() { rt::Scheduler::instance().advanceFrames(1); }

// Records every call it receives, as "name:argument".
struct Recorder : rt::Trackable {
    std::vector<std::string> calls;
    void f(int v) { calls.push_back("f:" + std::to_string(v)); }
    void g(int v) { calls.push_back("g:" + std::to_string(v)); }
    void q(std::string s) { calls.push_back("q:" + s); }
    void fail(int) {
        // Recorded before the throw, so the log shows that the call was tried.
        calls.push_back("fail");
        throw std::runtime_error("broken call");
    }
};

class CallLaterTest : public ::testing::Test {
protected:
    CallLater later;
    Recorder rec;
};

TEST_F(CallLaterTest, RepeatedRequestsRunOnceOnTheNextFrameWithTheLatestArguments) {
    later.callLater(&rec, &Recorder::f, 1);
    later.callLater(&rec, &Recorder::g, 5);
    later.callLater(&rec, &Recorder::f, 2);
    EXPECT_TRUE(rec.calls.empty());

    nextFrame();
    // The second request for f replaces the argument but keeps the place of the first, so f still
    // runs before g.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"f:2", "g:5"}));
    nextFrame();
    EXPECT_EQ(rec.calls.size(), 2u);
}

struct Derived : Recorder {};

TEST_F(CallLaterTest, AFunctionIsItsObjectAndMember) {
    Recorder other;
    Derived derived;
    later.callLater(&rec, &Recorder::f, 1);
    later.callLater(&other, &Recorder::f, 2);
    later.callLater(&derived, &Recorder::f, 3);
    // The same object seen through its base type gives the same key, so this request replaces the
    // one with 3.
    later.callLater(static_cast<Recorder*>(&derived), &Recorder::f, 4);
    nextFrame();
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"f:1"}));
    EXPECT_EQ(other.calls, (std::vector<std::string>{"f:2"}));
    EXPECT_EQ(derived.calls, (std::vector<std::string>{"f:4"})) << "one object, however it is named";
}

std::vector<int> freeCalls;
void freeFunction(int v) { freeCalls.push_back(v); }

TEST_F(CallLaterTest, FreeFunctionsAreKeyedByAddress) {
    // The list is global and outlives a test, so it starts empty here.
    freeCalls.clear();
    later.callLater(&freeFunction, 1);
    later.callLater(&freeFunction, 3);
    later.pushCallLater(&freeFunction, 7);
    nextFrame();
    // The 3 replaced the 1 under the same key. The queued 7 is separate from it and runs in the
    // same frame, after the deferred call.
    EXPECT_EQ(freeCalls, (std::vector<int>{3, 7}));
}

TEST_F(CallLaterTest, QueuedCallsRunOnePerFrameAfterThatFramesDeferredCalls) {
    later.pushCallLater(&rec, &Recorder::q, std::string("1"));
    later.pushCallLater(&rec, &Recorder::q, std::string("2"));
    later.pushCallLater(&rec, &Recorder::q, std::string("3"));
    nextFrame();
    later.callLater(&rec, &Recorder::f, 9);
    nextFrame();
    nextFrame();
    nextFrame();
    // Frame by frame: q:1, then f:9 and q:2, then q:3. The fourth frame finds nothing left.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"q:1", "f:9", "q:2", "q:3"}));
}

TEST_F(CallLaterTest, ListensToFramesOnlyWhileWorkWaits) {
    EXPECT_FALSE(later.listening());
    later.pushCallLater(&rec, &Recorder::q, std::string("a"));
    later.callLater(&rec, &Recorder::f, 1);
    EXPECT_TRUE(later.listening());
    nextFrame();
    // One frame served both the deferred and the queued call, so nothing waits and the listener is
    // dropped. A later request has to set it up again.
    EXPECT_FALSE(later.listening());

    later.callLater(&rec, &Recorder::f, 2);
    EXPECT_TRUE(later.listening());
    nextFrame();
    EXPECT_FALSE(later.listening());
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"f:1", "q:a", "f:2"}));
}

TEST_F(CallLaterTest, ClearingDropsOnlyWhatItNames) {
    struct Case {
        const char* name;
        void (CallLater::*clear)();
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{"deferred", &CallLater::clearCallLater, {"q:a"}},
                          Case{"queue", &CallLater::clearCallLaterStack, {"f:1"}}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own objects, so nothing left from the previous one can run.
        CallLater own;
        Recorder r;
        own.callLater(&r, &Recorder::f, 1);
        own.pushCallLater(&r, &Recorder::q, std::string("a"));
        (own.*c.clear)();
        nextFrame();
        // A second frame gives a queued call that wrongly survived another chance to show up.
        nextFrame();
        EXPECT_EQ(r.calls, c.expected);
        EXPECT_FALSE(own.listening());
    }
}

TEST(CallLater, PushIsExecuteRunsQueuedCallsAtOnce) {
    CallLater immediate(true);
    Recorder rec;
    immediate.pushCallLater(&rec, &Recorder::q, std::string("now"));
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"q:now"}));
    EXPECT_FALSE(immediate.listening());
    // The flag belongs to the one object built with it; the shared instance still queues.
    EXPECT_FALSE(CallLater::instance().pushIsExecute());
}

// The failing call ends the work of its frame, so f and the queue have to wait. It was taken off
// before it ran, so the second frame goes on with f:1 and q:a, and the third shows no repeat.
TEST_F(CallLaterTest, AFailingCallIsNotRepeatedAndTheRestWaitsForTheNextFrame) {
    later.callLater(&rec, &Recorder::fail, 0);
    later.callLater(&rec, &Recorder::f, 1);
    later.pushCallLater(&rec, &Recorder::q, std::string("a"));
    nextFrame();
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"fail"}));
    EXPECT_EQ(testsupport::takeContainedErrors(),
              (std::vector<testsupport::ContainedError>{{"the program", "broken call"}}));
    nextFrame();
    nextFrame();
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"fail", "f:1", "q:a"}));
}

TEST_F(CallLaterTest, CallsOfAnOwnerThatDiedAreSkipped) {
    auto gone = std::make_unique<Recorder>();
    later.callLater(gone.get(), &Recorder::f, 1);
    later.pushCallLater(gone.get(), &Recorder::q, std::string("dead"));
    later.pushCallLater(&rec, &Recorder::q, std::string("alive"));
    gone.reset();
    nextFrame();
    // The dead call stood first in the queue but did not use up the frame: the living one behind
    // it runs at once.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"q:alive"}));
}

TEST_F(CallLaterTest, DestroyedObjectRunsNothingMore) {
    auto own = std::make_unique<CallLater>();
    own->callLater(&rec, &Recorder::f, 1);
    own.reset();
    nextFrame();
    EXPECT_TRUE(rec.calls.empty());
}

// A level's calls die with the level; the object must keep serving the program's calls, even when
// the level was the first to ask it for work.
TEST_F(CallLaterTest, ALevelsCallsAreDroppedAtUnloadAndTheProgramsStillRun) {
    {
        rt::Domain level("QK_fixture");
        {
            rt::Domain::Scope inLevel(level);
            later.callLater(&rec, &Recorder::f, 1);
            later.pushCallLater(&rec, &Recorder::q, std::string("level"));
        }
        // Requested after the scope has ended, so this call belongs to the program and not to the
        // level, though it stands behind the level's call in the same queue.
        later.pushCallLater(&rec, &Recorder::q, std::string("program"));
        level.unload();
    }
    nextFrame();
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"q:program"}));
    EXPECT_FALSE(later.listening());
}

}  // namespace

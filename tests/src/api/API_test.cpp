/*
 * Checks the bridge between the game and a host function that may be there at the first use,
 * appear later or not come at all. Until a host is found, calls without an answer are held and
 * ready callbacks are listed; then the host gets the announcement, the callbacks run and the held
 * calls go out, in that order. Observers are told of the game's calls apart from this path. The
 * bridge is static and time comes from the shared scheduler, so each test starts from a fresh run
 * and moves the clock itself.
 */
#include "src/api/API.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/core/Domain.h"
#include "runtime/core/Scheduler.h"
#include "src/api/API_internal.h"
#include "src/api/UtilsAPI.h"
#include "tests/src/api/RecordingHost.h"
#include "tests/support/ContainedErrors.h"

namespace {

using kit::API;
using kit::API_internal;
using kit::UtilsAPI;
using Strings = std::vector<std::string>;
using testing_host::observer;
using testing_host::readyCallback;
using testsupport::takeContainedErrors;
using Errors = std::vector<testsupport::ContainedError>;

rt::Scheduler& clock() { return rt::Scheduler::instance(); }

// Host, callbacks and observers write into one log, so the test sees the order across them.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bridge keeps its state between tests. Without a fresh run, a host found earlier
        // would still be in use and the announcement that most of these tests expect first would
        // not be sent again.
        testing_host::freshRun();
        host.onMessage = [this](const std::string& name) { log.push_back("host " + name); };
    }
    void TearDown() override { testing_host::freshRun(); }

    // Each call makes a new callback object. A test that registers the same callback twice has to
    // keep the result in a variable.
    API::ReadyCallback logging(const std::string& label) {
        return readyCallback([this, label] { log.push_back(label); });
    }

    testing_host::RecordingHost host;
    Strings log;
};

TEST_F(BridgeTest, AnnouncementCarriesTheVersionAndComesFirst) {
    host.install();
    UtilsAPI::showInfo("hello");
    ASSERT_EQ(host.names(), (Strings{"LUMIVO_API_INIT", "LUMIVO_SHOW_INFO"}));
    EXPECT_EQ(host.received[0].argument, rt::record({{"version", "3.3"}}));
    EXPECT_EQ(API::version(), "3.3");
}

TEST_F(BridgeTest, HostPresentAtFirstUseIsReadyInsideThatUse) {
    host.install();
    // The registration is the first use here: it finds the host, announces and runs the callback
    // before it returns, with no tick of the clock.
    API::registerAPIReadyCallback(logging("ready"));
    EXPECT_EQ(log, (Strings{"host LUMIVO_API_INIT", "ready"}));
    EXPECT_TRUE(API::isReady());
}

TEST_F(BridgeTest, HostAppearingLaterGetsEverythingInOrder) {
    UtilsAPI::track("first");
    API::registerAPIReadyCallback(readyCallback([this] {
        log.push_back("cb1");
        UtilsAPI::track("from cb1");                         // ready by now: goes out at once
        API::registerAPIReadyCallback(logging("late cb"));  // runs inside its registration
    }));
    auto cb2 = logging("cb2");
    API::registerAPIReadyCallback(cb2);
    API::registerAPIReadyCallback(cb2);  // listed once
    // A question needs its answer at once, so it cannot be held: it gives nullopt now and is not
    // sent when the host appears.
    EXPECT_EQ(UtilsAPI::platformID(), std::nullopt);
    UtilsAPI::showInfo("second");
    EXPECT_FALSE(API::isReady());

    clock().advance(5000);
    EXPECT_TRUE(log.empty());
    host.install();
    clock().advance(100);

    // The callbacks run before the held calls go out, and the bridge already counts as ready while
    // they run. That is why "from cb1" overtakes "first", although "first" was tracked earlier.
    EXPECT_EQ(log, (Strings{"host LUMIVO_API_INIT", "cb1", "host LUMIVO_GOOGLE_ANALYTICS", "late cb", "cb2",
                            "host LUMIVO_GOOGLE_ANALYTICS", "host LUMIVO_SHOW_INFO"}));
    EXPECT_EQ(host.received[1].argument["key"], rt::Value("from cb1"));
    EXPECT_EQ(host.received[2].argument["key"], rt::Value("first"));

    clock().advance(20000);  // the timer is gone: nothing is sent twice
    EXPECT_EQ(host.received.size(), 4u);
}

TEST_F(BridgeTest, CallbackRegisteredAfterReadinessRunsEachTime) {
    host.install();
    auto cb = logging("cb");
    API::registerAPIReadyCallback(cb);
    // Before readiness a repeated callback is listed once, but now there is no list: each
    // registration simply runs it.
    API::registerAPIReadyCallback(cb);
    EXPECT_EQ(log, (Strings{"host LUMIVO_API_INIT", "cb", "cb"}));
}

// The detection makes one check at once and one per tick, 100 ticks of 100 ms.
struct DetectionCase {
    double hostAfterMs;
    bool found;
};

void PrintTo(const DetectionCase& c, std::ostream* os) { *os << "host after " << c.hostAfterMs << " ms"; }

class DetectionWindowTest : public BridgeTest, public ::testing::WithParamInterface<DetectionCase> {};

TEST_P(DetectionWindowTest, HostIsFoundOnlyWithinTheWindow) {
    // Taken just before the first use, so the host's arrival is measured from the moment the
    // detection starts.
    double start = clock().now();
    UtilsAPI::showInfo("held");
    clock().advanceTo(start + GetParam().hostAfterMs);
    host.install();
    // Runs well past the end of the window, so a host that is not found by now will not be found
    // by a later tick either.
    clock().advance(30000);
    EXPECT_EQ(API::isReady(), GetParam().found);
    EXPECT_EQ(host.names(), GetParam().found ? (Strings{"LUMIVO_API_INIT", "LUMIVO_SHOW_INFO"}) : Strings{});
}

// The last tick comes at 100 * 100 = 10000 ms. A host installed at 9950 is caught by it and one at
// 10050 is too late; one at 50 misses the immediate check and is found by the first tick, at 100.
INSTANTIATE_TEST_SUITE_P(Ticks, DetectionWindowTest,
                         ::testing::Values(DetectionCase{50, true}, DetectionCase{9950, true},
                                           DetectionCase{10050, false}, DetectionCase{12000, false}));

TEST_F(BridgeTest, ObserversHearTheGamesCallsOnlyWhenMade) {
    API_internal::addAPICallHandler(observer([this](const std::string& name) { log.push_back("told " + name); }));
    UtilsAPI::showInfo("held");       // heard now, not again when sent
    EXPECT_EQ(UtilsAPI::isTV(), false);  // never reaches the host: not heard
    host.install();
    clock().advance(100);
    host.answers["LUMIVO_IS_TV"] = true;
    EXPECT_TRUE(UtilsAPI::isTV());
    // The order differs between the two calls. The held one is told when the game makes it, long
    // before it is sent; the one made after readiness goes to the host first and is told
    // afterwards.
    EXPECT_EQ(log, (Strings{"told LUMIVO_SHOW_INFO", "host LUMIVO_API_INIT", "host LUMIVO_SHOW_INFO",
                            "host LUMIVO_IS_TV", "told LUMIVO_IS_TV"}));
}

TEST_F(BridgeTest, ObserverListedOnceAndNoneIgnored) {
    // Kept in a variable because listing once and removing both depend on handing in the same
    // object.
    auto o = observer([this](const std::string& name) { log.push_back(name); });
    API_internal::addAPICallHandler(o);
    API_internal::addAPICallHandler(o);
    API_internal::addAPICallHandler(nullptr);
    UtilsAPI::showInfo("x");
    EXPECT_EQ(log, (Strings{"LUMIVO_SHOW_INFO"}));
    API_internal::removeAPICallHandler(o);
    UtilsAPI::showInfo("y");
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(BridgeTest, ObserverRemovingItselfOrFailingDoesNotStopTheOthers) {
    host.install();
    // Declared before it is filled so that the lambda can name it. The capture by reference reads
    // it at the time of the call; a copy would hold the value from before the assignment and
    // remove nothing.
    API::CallObserver self;
    self = observer([this, &self](const std::string&) {
        log.push_back("self");
        API_internal::removeAPICallHandler(self);
    });
    API_internal::addAPICallHandler(self);
    API_internal::addAPICallHandler(observer([](const std::string&) { throw std::runtime_error("observer"); }));
    API_internal::addAPICallHandler(observer([this](const std::string&) { log.push_back("last"); }));
    UtilsAPI::showInfo("a");
    UtilsAPI::showInfo("b");
    // The observer that removed itself hears the first call alone, and the one after it in the
    // list is not skipped. The one that throws stays listed, so it fails on both calls and leaves
    // two errors.
    EXPECT_EQ(log, (Strings{"host LUMIVO_API_INIT", "host LUMIVO_SHOW_INFO", "self", "last",
                            "host LUMIVO_SHOW_INFO", "last"}));
    EXPECT_EQ(takeContainedErrors(), (Errors{{"the program", "observer"}, {"the program", "observer"}}));
}

TEST_F(BridgeTest, CallbacksOfADeadOwnerNeverRun) {
    {
        // Handed in with both registrations and dead before any call is made, so neither the
        // observer nor the ready callback may run, while the game's own call still goes out.
        rt::Trackable owner;
        API_internal::addAPICallHandler(observer([this](const std::string&) { log.push_back("told"); }), &owner);
        API::registerAPIReadyCallback(logging("ready"), &owner);
    }
    UtilsAPI::showInfo("x");
    host.install();
    clock().advance(100);
    EXPECT_EQ(log, (Strings{"host LUMIVO_API_INIT", "host LUMIVO_SHOW_INFO"}));
}

TEST_F(BridgeTest, BridgeKeepsTheFunctionItFound) {
    host.install();
    UtilsAPI::showInfo("one");
    testing_host::RecordingHost replacement;
    replacement.install();
    UtilsAPI::showInfo("two");
    rt::HostSlot::remove(rt::HostSlot::BRIDGE_NAME);
    UtilsAPI::showInfo("three");
    // The announcement and all three calls: neither the replacement nor the removal of the slot's
    // content changes where the bridge sends.
    EXPECT_EQ(host.received.size(), 4u);
    EXPECT_TRUE(replacement.received.empty());
}

TEST_F(BridgeTest, AnythingButAFunctionInTheSlotIsNoHost) {
    // A value of the wrong kind does not end the search, so the function installed afterwards is
    // still found.
    rt::HostSlot::install(rt::HostSlot::BRIDGE_NAME, "not a function");
    EXPECT_FALSE(API::isReady());
    host.install();
    clock().advance(100);
    EXPECT_TRUE(API::isReady());
}

TEST_F(BridgeTest, CodeOfAnUnloadedDomainNeverRuns) {
    {
        rt::Domain level("level");
        {
            rt::Domain::Scope inLevel(level);
            API::registerAPIReadyCallback(logging("level callback"));
            // No host is there yet, so the alert is held together with its handler, and both
            // outlast the level that made them.
            UtilsAPI::alert("t", "m", "YES", std::nullopt,
                            rt::Value::function([this](const rt::ValueList&) {
                                log.push_back("level handler");
                                return rt::Value(1);
                            }));
        }
        level.unload();
    }
    API::registerAPIReadyCallback(logging("program callback"));
    host.install();
    clock().advance(100);  // the detection outlives the domain that started it
    ASSERT_EQ(host.names(), (Strings{"LUMIVO_API_INIT", "LUMIVO_BASE_ALERT"}));
    // The alert itself is still sent, but its handler no longer runs: the host gets an empty Value
    // and not the 1 that the handler would return.
    EXPECT_EQ(host.received[1].argument["handler"].call({rt::Value(true)}), rt::Value());
    EXPECT_EQ(log, (Strings{"host LUMIVO_API_INIT", "program callback", "host LUMIVO_BASE_ALERT"}));
}

TEST_F(BridgeTest, HandlerRunsInsideTheDomainThatMadeIt) {
    rt::Domain level("level");
    const rt::Domain* ranIn = nullptr;
    {
        rt::Domain::Scope inLevel(level);
        UtilsAPI::registerDeviceMessageCallback(rt::Value::function([&ranIn](const rt::ValueList& args) {
            ranIn = &rt::Domain::current();
            return args.at(0);
        }));
    }
    host.install();
    clock().advance(100);
    // The host calls from outside the level's scope, yet the handler sees the level as the current
    // domain. Entry 0 is the announcement, so the registration is at 1.
    EXPECT_EQ(host.received.at(1).argument["handler"].call({rt::Value("key")}), rt::Value("key"));
    EXPECT_EQ(ranIn, &level);
}

// Failures of the host or of a ready callback are contained, in every build: the bridge finishes
// the step (every callback ran and every held call went out once) and the game goes on.
TEST_F(BridgeTest, FailuresAreContainedAndTheBridgeFinishesItsStep) {
    UtilsAPI::showInfo("held 1");
    API::registerAPIReadyCallback(readyCallback([] { throw std::runtime_error("callback failed"); }));
    API::registerAPIReadyCallback(logging("second callback"));
    UtilsAPI::showInfo("held 2");
    host.onMessage = [this](const std::string& name) {
        log.push_back("host " + name);
        // Thrown after the line is logged, so the log shows that the message did arrive although
        // the host failed on it.
        if (name == "LUMIVO_API_INIT") throw std::runtime_error("host failed");
    };
    host.install();
    EXPECT_NO_THROW(clock().advance(100));
    EXPECT_EQ(log, (Strings{"host LUMIVO_API_INIT", "second callback", "host LUMIVO_SHOW_INFO",
                            "host LUMIVO_SHOW_INFO"}));
    EXPECT_EQ(takeContainedErrors(), (Errors{{"the program", "host failed"}, {"the program", "callback failed"}}));
    EXPECT_TRUE(API::isReady());
    clock().advance(1000);
    // The announcement and the two held calls, each once: a step that failed is not tried again by
    // a later tick.
    EXPECT_EQ(host.received.size(), 3u);
}

TEST_F(BridgeTest, FailingHostStillLetsObserversHearTheCall) {
    host.install();
    // This is the first use, so the announcement goes out here, while the fixture's logging
    // function is still in place. The replacement below logs nothing, which leaves one host line
    // in the expected log.
    API_internal::addAPICallHandler(observer([this](const std::string& name) { log.push_back("told " + name); }));
    host.onMessage = [](const std::string& name) {
        if (name != "LUMIVO_API_INIT") throw std::runtime_error("host failed");
    };
    EXPECT_NO_THROW(UtilsAPI::showInfo("x"));
    EXPECT_NO_THROW(UtilsAPI::rateMe());
    EXPECT_EQ(log, (Strings{"host LUMIVO_API_INIT", "told LUMIVO_SHOW_INFO", "told LUMIVO_RATE_ME"}));
    EXPECT_EQ(takeContainedErrors(), (Errors{{"the program", "host failed"}, {"the program", "host failed"}}));
}

}  // namespace

/*
 * Checks who hears a dispatched event and in what order: by priority, up the parent chain, and
 * after owners or domains have gone. Listeners append to a log or raise a counter, and the tests
 * compare that with the expected calls. Each test makes its own dispatchers, so no subscription
 * carries over to the next.
 */
#include "runtime/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Domain.h"

namespace {

using rt::Event;
using rt::EventDispatcher;

// Being Trackable lets the dispatcher notice that the owner has died. The log is only pointed to
// and has to outlive the recorder.
struct Recorder : rt::Trackable {
    Recorder(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    std::vector<std::string>* log;
    std::string name;
    void onEvent(Event&) { log->push_back(name); }
};

// Supplies the parent that a bubbling event goes to next. The child owns its parent and not the
// reverse, so no ownership cycle forms.
struct Node : EventDispatcher {
    std::shared_ptr<Node> parent;
    std::shared_ptr<EventDispatcher> eventParent() const override { return parent; }
};

TEST(EventDispatcherTest, PriorityThenSubscriptionOrder) {
    EventDispatcher d;
    std::vector<std::string> log;
    d.addEventListener("t", [&](Event&) { log.push_back("a0"); });
    d.addEventListener("t", [&](Event&) { log.push_back("max"); }, EventDispatcher::MAX_PRIORITY);
    d.addEventListener("t", [&](Event&) { log.push_back("b0"); });
    d.addEventListener("t", [&](Event&) { log.push_back("neg"); }, -5);
    d.dispatchEvent(Event("t"));
    EXPECT_EQ(log, (std::vector<std::string>{"max", "a0", "b0", "neg"}));
}

TEST(EventDispatcherTest, SameMemberTwiceIsOneSubscription) {
    EventDispatcher d;
    std::vector<std::string> log;
    Recorder r(&log, "r");
    d.addEventListener("t", &r, &Recorder::onEvent);
    // The different priority does not make it a second subscription, and the single removal below
    // clears it.
    d.addEventListener("t", &r, &Recorder::onEvent, 5);
    d.dispatchEvent(Event("t"));
    EXPECT_EQ(log.size(), 1u);
    d.removeEventListener("t", &r, &Recorder::onEvent);
    d.dispatchEvent(Event("t"));
    EXPECT_EQ(log.size(), 1u);
}

TEST(EventDispatcherTest, DeadOwnerIsNeverCalled) {
    EventDispatcher d;
    std::vector<std::string> log;
    {
        Recorder r(&log, "r");
        d.addEventListener("t", &r, &Recorder::onEvent);
        // This lambda never touches the recorder; naming the recorder as owner is enough to end
        // the subscription with it.
        d.addEventListener("t", &r, [&](Event&) { log.push_back("owned"); });
    }
    d.dispatchEvent(Event("t"));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(d.hasEventListener("t"));
}

TEST(EventDispatcherTest, StopImmediateAndBubbling) {
    auto root = std::make_shared<Node>();
    auto child = std::make_shared<Node>();
    child->parent = root;
    std::vector<std::string> log;
    root->addEventListener("t", [&](Event& e) { log.push_back(e.currentTarget() == root.get() ? "root" : "?"); });
    child->addEventListener("t", [&](Event&) { log.push_back("c1"); });
    child->dispatchEvent(Event("t", true));
    // Without bubbling the root hears nothing, so the log gains only the second "c1".
    child->dispatchEvent(Event("t", false));
    EXPECT_EQ(log, (std::vector<std::string>{"c1", "root", "c1"}));

    log.clear();
    // Priority 10 puts this ahead of "c1", so stopping here silences both the child's other
    // listener and the root.
    child->addEventListener("t", [&](Event& e) { e.stopImmediatePropagation(); }, 10);
    child->dispatchEvent(Event("t", true));
    EXPECT_TRUE(log.empty());
}

TEST(EventDispatcherTest, ChangesDuringDispatchApplyToLaterDispatches) {
    EventDispatcher d;
    std::vector<std::string> log;
    rt::ListenerId second = 0;
    d.addEventListener("t", [&](Event&) {
        log.push_back("first");
        // The id is captured by reference because it is assigned only after this listener is
        // added. The removal takes effect within the running dispatch, while the listener added
        // next waits for a later one.
        d.removeEventListener("t", second);
        d.addEventListener("t", [&](Event&) { log.push_back("added"); });
    });
    second = d.addEventListener("t", [&](Event&) { log.push_back("second"); });
    d.dispatchEvent(Event("t"));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST(EventDispatcherTest, UnloadedDomainListenersAreDropped) {
    EventDispatcher d;
    int calls = 0;
    auto level = std::make_unique<rt::Domain>("level");
    {
        // The listener belongs to the domain whose scope is open when it is added.
        rt::Domain::Scope scope(*level);
        d.addEventListener("t", [&](Event&) { ++calls; });
    }
    d.dispatchEvent(Event("t"));
    level->unload();
    d.dispatchEvent(Event("t"));
    EXPECT_EQ(calls, 1);
}

}  // namespace

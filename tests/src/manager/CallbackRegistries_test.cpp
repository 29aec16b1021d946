// The two registries behave alike; they differ in what drives them (a second, a frame).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Domain.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Stage.h"
#include "src/manager/EnterFrameManager.h"
#include "src/manager/TimerManager.h"

namespace {

// The scheduler is a single shared instance, so its time carries over from test to test. The tests
// here advance it by steps and do not rely on its absolute reading.
rt::Scheduler& clock() { return rt::Scheduler::instance(); }

// The second counts from the manager's making, so 999 ms falls just short of the first call. A
// full tick after that reaches 1999 ms with one call made, and the next reaches 2999 ms with two.
struct Seconds {
    std::unique_ptr<kit::TimerManager> manager = std::make_unique<kit::TimerManager>();
    void tick() { clock().advance(1000); }
    void almostTick() { clock().advance(999); }
};

struct Frames {
    // The stage is declared before the manager because members are initialised in order of
    // declaration and the manager is built from the stage.
    std::shared_ptr<rt::Stage> stage = rt::Stage::create(512, 375);
    std::unique_ptr<kit::EnterFrameManager> manager = std::make_unique<kit::EnterFrameManager>(stage);
    void tick() { clock().advanceFrames(1); }
    // A frame cannot be approached part of the way as a second can, so there is nothing to step
    // here.
    void almostTick() {}
};

template <class Driver>
class CallbackRegistries : public ::testing::Test {
protected:
    Driver driver;
    auto& manager() { return *driver.manager; }
    std::vector<std::string> calls;
    auto recorder(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
};

using Drivers = ::testing::Types<Seconds, Frames>;
TYPED_TEST_SUITE(CallbackRegistries, Drivers);

TYPED_TEST(CallbackRegistries, CallsEveryRegisteredCallbackEachTick) {
    this->manager().registerCallback("a", this->recorder("a"));
    this->manager().registerCallback("b", this->recorder("b"));
    this->driver.almostTick();
    EXPECT_TRUE(this->calls.empty());
    this->driver.tick();
    EXPECT_EQ(this->calls.size(), 2u);
    this->driver.tick();
    EXPECT_EQ(this->calls.size(), 4u);
}

TYPED_TEST(CallbackRegistries, RegisteringANameAgainReplacesItsCallback) {
    this->manager().registerCallback("a", this->recorder("old"));
    this->manager().registerCallback("a", this->recorder("new"));
    this->driver.tick();
    EXPECT_EQ(this->calls, std::vector<std::string>{"new"});
}

TYPED_TEST(CallbackRegistries, UnregisteringKeepsTheNameButCallsNothing) {
    this->manager().registerCallback("a", this->recorder("a"));
    this->manager().unRegisterCallback("a");
    // Removing an unknown name must neither throw nor add an entry, which the size of 1 below
    // confirms.
    this->manager().unRegisterCallback("never registered");
    this->driver.tick();
    EXPECT_TRUE(this->calls.empty());
    EXPECT_EQ(this->manager().callbacks().size(), 1u);
    EXPECT_FALSE(this->manager().callbacks().holdsCallback("a"));
}

TYPED_TEST(CallbackRegistries, DisposeStopsTheCalls) {
    this->manager().registerCallback("a", this->recorder("a"));
    this->manager().dispose();
    this->driver.tick();
    this->driver.tick();
    EXPECT_TRUE(this->calls.empty());
    EXPECT_EQ(this->manager().callbacks().size(), 0u);
}

TYPED_TEST(CallbackRegistries, ChangesDuringARoundTakeEffectAfterIt) {
    auto& m = this->manager();
    // Whichever runs first takes the other out and adds a third; the third waits a round.
    m.registerCallback("a", [this, &m] {
        this->calls.push_back("a");
        m.unRegisterCallback("a");
        m.unRegisterCallback("b");
        m.registerCallback("c", this->recorder("c"));
    });
    m.registerCallback("b", [this, &m] {
        this->calls.push_back("b");
        m.unRegisterCallback("b");
        m.unRegisterCallback("a");
        m.registerCallback("c", this->recorder("c"));
    });
    // The first round runs either "a" or "b", which takes out both, so one call is recorded
    // whichever order the registry uses. The second round finds just "c", which makes two.
    this->driver.tick();
    ASSERT_EQ(this->calls.size(), 1u);
    this->driver.tick();
    EXPECT_EQ(this->calls.back(), "c");
    EXPECT_EQ(this->calls.size(), 2u);
}

TYPED_TEST(CallbackRegistries, LevelCallbacksRunInTheirDomainAndEndWithIt) {
    rt::Domain level("QK_test");
    std::vector<const rt::Domain*> seen;
    {
        // The registration keeps the domain that is current here. The tick comes after the scope
        // has closed, yet the callback must still see `level` as current.
        rt::Domain::Scope scope(level);
        this->manager().registerCallback("level", [&] { seen.push_back(&rt::Domain::current()); });
    }
    this->driver.tick();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], &level);

    level.unload();
    this->driver.tick();
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_FALSE(this->manager().callbacks().holdsCallback("level"));
}

TEST(TimerManager, TicksEverySecondFromItsMaking) {
    // These 300 ms pass before the manager exists. A second counted from before them would end 700
    // ms later and break the check for 0 at 999 ms.
    clock().advance(300);
    kit::TimerManager manager;
    int ticks = 0;
    manager.registerCallback("t", [&] { ++ticks; });
    clock().advance(999);
    EXPECT_EQ(ticks, 0);
    clock().advance(1);
    EXPECT_EQ(ticks, 1);
    // One long step must not merge calls: 3000 ms owe three, and with the first that makes 4.
    clock().advance(3000);
    EXPECT_EQ(ticks, 4);
}

TEST(EnterFrameManager, NeedsAStage) {
    EXPECT_THROW(kit::EnterFrameManager(nullptr), std::invalid_argument);
}

}  // namespace

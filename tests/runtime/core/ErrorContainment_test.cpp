// An error of a content file's code stops where the program called into it; the program's own
// errors go up to the clock, which goes on with the frame. Every contained error is told.
#include "runtime/core/ErrorContainment.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/ContainedErrorEvent.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Timer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/tween/Tween.h"
#include "tests/support/ContainedErrors.h"

namespace {

using testsupport::ContainedError;
using testsupport::takeContainedErrors;

std::shared_ptr<const rt::Timeline> twoFrames() {
    auto t = std::make_shared<rt::Timeline>();
    t->frames.resize(2);
    return t;
}

struct Kind {
    const char* what;
    // Sets up, inside the file's domain, code that fails with "broken" when it runs.
    std::function<void(std::vector<std::shared_ptr<void>>& keep)> failLater;
    // Lets the program run that code.
    std::function<void()> run;
};

rt::EventDispatcher& channel() {
    static auto* d = new std::shared_ptr<rt::EventDispatcher>(std::make_shared<rt::EventDispatcher>());
    return **d;
}

void fail() { throw std::runtime_error("broken"); }

const Kind KINDS[] = {
    {"listener", [](auto&) { channel().addEventListener("poke", [](rt::Event&) { fail(); }); },
     [] { channel().dispatchEvent(rt::Event("poke")); }},
    {"delay", [](auto&) { rt::setTimeout(fail, 10); }, [] { rt::Scheduler::instance().advance(20); }},
    {"timer",
     [](auto& keep) {
         auto timer = std::make_shared<rt::Timer>(10, 1);
         timer->addEventListener(rt::Timer::TIMER, [](rt::Event&) { fail(); });
         timer->start();
         keep.push_back(timer);
     },
     [] { rt::Scheduler::instance().advance(20); }},
    {"tween",
     [](auto& keep) {
         auto s = rt::Sprite::create();
         rt::Tween::to(s, 0.05, {{"x", 5}}, {.onComplete = fail});
         keep.push_back(s);
     },
     [] { rt::Scheduler::instance().advance(100); }},
    {"frame action",
     [](auto& keep) {
         auto clip = rt::MovieClip::create(twoFrames());
         clip->addFrameScript(2, fail);
         keep.push_back(clip);
     },
     [] { rt::Scheduler::instance().advanceFrames(2); }},
};

TEST(ErrorContainment, AFileFailingInAnyCallbackIsStoppedThereAndTold) {
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.what);
        rt::Domain file("swfs/QK_009");
        std::vector<std::shared_ptr<void>> keep;
        {
            rt::Domain::Scope code(file);
            kind.failLater(keep);
        }
        const rt::Domain* told = nullptr;
        auto id = rt::ErrorContainment::events().addEventListener(
            rt::ContainedErrorEvent::CONTAINED_ERROR,
            [&](rt::Event& e) { told = &static_cast<rt::ContainedErrorEvent&>(e).domain(); });
        EXPECT_NO_THROW(kind.run());
        rt::ErrorContainment::events().removeEventListener(rt::ContainedErrorEvent::CONTAINED_ERROR, id);
        EXPECT_EQ(told, &file);
        EXPECT_EQ(takeContainedErrors(), (std::vector<ContainedError>{{"swfs/QK_009", "broken"}}));
        file.unload();
    }
}

// The other listeners of the event and the code that sent it go on.
TEST(ErrorContainment, TheProgramGoesOnPastAFailingListenerOfAFile) {
    rt::Domain file("swfs/QK_009");
    std::vector<std::string> heard;
    {
        rt::Domain::Scope code(file);
        channel().addEventListener("poke", [&](rt::Event&) {
            heard.push_back("file");
            fail();
        });
    }
    channel().addEventListener("poke", [&](rt::Event&) { heard.push_back("program"); });
    channel().dispatchEvent(rt::Event("poke"));
    heard.push_back("after");
    EXPECT_EQ(heard, (std::vector<std::string>{"file", "program", "after"}));
    EXPECT_EQ(takeContainedErrors().size(), 1u);
    file.unload();
}

// Within one file an error goes up through the file's own code, which stops, to where the
// program called in; it is told once.
TEST(ErrorContainment, InsideAFileAnErrorGoesUpToWhereTheProgramCalledIn) {
    rt::Domain file("swfs/QK_009");
    std::vector<std::string> steps;
    {
        rt::Domain::Scope code(file);
        channel().addEventListener("inner", [](rt::Event&) { fail(); });
        channel().addEventListener("outer", [&](rt::Event&) {
            steps.push_back("outer");
            channel().dispatchEvent(rt::Event("inner"));
            steps.push_back("never");
        });
    }
    channel().dispatchEvent(rt::Event("outer"));
    EXPECT_EQ(steps, std::vector<std::string>{"outer"});
    EXPECT_EQ(takeContainedErrors(), (std::vector<ContainedError>{{"swfs/QK_009", "broken"}}));
    file.unload();
}

// The program's own listener fails its own caller; the clock contains what reaches it and runs
// the rest of what falls due.
TEST(ErrorContainment, TheProgramsOwnErrorsGoUpToTheClockWhichGoesOn) {
    auto id = channel().addEventListener("poke", [](rt::Event&) { fail(); });
    EXPECT_THROW(channel().dispatchEvent(rt::Event("poke")), std::runtime_error);
    EXPECT_TRUE(takeContainedErrors().empty());

    int later = 0;
    rt::setTimeout([] { channel().dispatchEvent(rt::Event("poke")); }, 10);
    rt::setTimeout([&] { ++later; }, 10);
    EXPECT_NO_THROW(rt::Scheduler::instance().advance(20));
    channel().removeEventListener("poke", id);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(takeContainedErrors(), (std::vector<ContainedError>{{"the program", "broken"}}));
}

TEST(ErrorContainment, AListenerFailingOnTheNewsIsNotToldOfItAgain) {
    auto id = rt::ErrorContainment::events().addEventListener(rt::ContainedErrorEvent::CONTAINED_ERROR,
                                                              [](rt::Event&) { fail(); });
    rt::setTimeout(fail, 0);
    EXPECT_NO_THROW(rt::Scheduler::instance().advance(1));
    rt::ErrorContainment::events().removeEventListener(rt::ContainedErrorEvent::CONTAINED_ERROR, id);
    EXPECT_EQ(takeContainedErrors().size(), 1u);
}

}  // namespace

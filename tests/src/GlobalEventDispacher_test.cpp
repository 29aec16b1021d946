/*
 * Checks the one shared event source from two sides: calls of instance() reach one object whose
 * listeners hear both snapshot events in order, and a listener added inside a level's domain is
 * gone once that domain has unloaded. Both tests work on the same dispatcher, so whatever one
 * leaves on it is still there for the other.
 */
#include "src/GlobalEventDispacher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Domain.h"

namespace {

using kit::GlobalEventDispacher;

TEST(GlobalEventDispacher, EveryCallerReachesTheSameSourceAndHearsTheSnapshotEvents) {
    std::vector<std::string> heard;
    auto& source = GlobalEventDispacher::instance();
    auto a = source.addEventListener(GlobalEventDispacher::START_STAGE_SNAPSHOT,
                                     [&](rt::Event& e) { heard.push_back(e.type()); });
    auto b = source.addEventListener(GlobalEventDispacher::END_STAGE_SNAPSHOT,
                                     [&](rt::Event& e) { heard.push_back(e.type()); });

    GlobalEventDispacher::instance().dispatchEvent(rt::Event("startStageSnapshot"));
    GlobalEventDispacher::instance().dispatchEvent(rt::Event("endStageSnapshot"));
    // The listeners write into the local vector through a reference, and the dispatcher lives on
    // after this test. Left in place, they would write into a dead vector at the next test's
    // dispatch.
    source.removeEventListener(GlobalEventDispacher::START_STAGE_SNAPSHOT, a);
    source.removeEventListener(GlobalEventDispacher::END_STAGE_SNAPSHOT, b);

    EXPECT_EQ(&source, &GlobalEventDispacher::instance());
    EXPECT_EQ(heard, (std::vector<std::string>{"startStageSnapshot", "endStageSnapshot"}));
}

// The dispatcher outlives every level: listeners that a level's code left on it must be dropped
// when the level's domain unloads, or the next snapshot would call into unmapped code.
TEST(GlobalEventDispacher, ListenersOfAnUnloadedLevelAreNeverCalledAgain) {
    int calls = 0;
    {
        rt::Domain level("QK_fixture");
        {
            // The listener belongs to the domain that is current while it is added, so this scope
            // ties it to the level. The scope closes before unload().
            rt::Domain::Scope inLevel(level);
            GlobalEventDispacher::instance().addEventListener(GlobalEventDispacher::START_STAGE_SNAPSHOT,
                                                              [&](rt::Event&) { ++calls; });
        }
        level.unload();
    }
    GlobalEventDispacher::instance().dispatchEvent(rt::Event(GlobalEventDispacher::START_STAGE_SNAPSHOT));
    EXPECT_EQ(calls, 0);
}

}  // namespace

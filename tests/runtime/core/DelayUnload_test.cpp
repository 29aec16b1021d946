#include <gtest/gtest.h>

#include "runtime/core/Domain.h"
#include "runtime/core/Scheduler.h"

namespace {

// A delay of unloaded code never runs, whether its maker kept the handle or dropped it.
TEST(DelayUnloadTest, DelayOfAnUnloadedDomainNeverRuns) {
    for (bool keepHandle : {true, false}) {
        int runs = 0;
        rt::Delay handle;
        {
            rt::Domain file("swfs/QK_001.so");
            {
                rt::Domain::Scope code(file);
                rt::Delay made = rt::setTimeout([&runs] { ++runs; }, 100);
                if (keepHandle) handle = made;
            }
            file.unload();
        }
        EXPECT_FALSE(handle.pending());
        rt::Scheduler::instance().advance(200);
        EXPECT_EQ(runs, 0) << (keepHandle ? "handle kept" : "handle dropped");
    }
}

}  // namespace

/*
 * Exercises SOL against files in the fixture's temporary folder: a change must be readable through
 * a second, independent rt::SharedObject as soon as the call returns. Two failures are covered as
 * well, a store that never opens and a single value that cannot be kept; in both the calls do not
 * throw, a read gives an empty Value, and stderr names the lost change.
 */
#include "src/data/SOL.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/src/data/StoreFixture.h"

namespace {

using kit::SOL;
using rt::Value;

class SOLTest : public StoreFixture {};

TEST_F(SOLTest, ChangesAreOnTheDiskAtOnce) {
    SOL sol("scores");
    ASSERT_TRUE(sol.opened());
    sol.setData("a", 1);
    sol.setData("b", "two");
    sol.clear("a");
    EXPECT_EQ(rt::SharedObject(folder(), "scores").data(), rt::record({{"b", "two"}}).asRecord());
    sol.clear();
    EXPECT_TRUE(rt::SharedObject(folder(), "scores").data().empty());
    EXPECT_EQ(sol.getData("b"), Value());
}

// The fallback is the last store: a change it cannot keep is lost, and the log says which.
TEST_F(SOLTest, AStoreThatCannotOpenDoesNothingAndReportsEveryLostChange) {
    // Plain text under the first name gives a file that exists but cannot be read; the second name
    // gets no file and fails through its slash.
    std::ofstream(folder().storeFile("damaged.sol")) << "not a shared object";
    for (const char* name : {"damaged", "bad/name"}) {
        SOL sol(name);
        EXPECT_FALSE(sol.opened()) << name;
        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(sol.setData("a", 1));
        EXPECT_EQ(sol.getData("a"), Value()) << name;
        EXPECT_NO_THROW(sol.clear("a"));
        EXPECT_NO_THROW(sol.clear());
        std::string log = testing::internal::GetCapturedStderr();
        for (const char* lost : {"the value under 'a' is lost", "the removal of 'a' is lost",
                                 "the removal of every value is lost"})
            EXPECT_NE(log.find(lost), std::string::npos) << log;
        EXPECT_NE(log.find(std::string("'") + name + "' cannot keep it"), std::string::npos) << log;
    }
}

TEST_F(SOLTest, AFailingChangeIsDroppedAndReported) {
    SOL sol("scores");
    sol.setData("a", 1);
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(sol.setData("fn", Value::function([](const rt::ValueList&) { return Value(); })));
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("the value under 'fn' is lost"), std::string::npos) << log;
    EXPECT_EQ(sol.getData("fn"), Value());
    // The refused function must not take the value stored before it along.
    EXPECT_EQ(sol.getData("a"), Value(1));
}

}  // namespace

#include "src/data/SOL.h"

#include <gtest/gtest.h>

#include <fstream>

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

TEST_F(SOLTest, AStoreThatCannotOpenDoesNothing) {
    std::ofstream(folder().storeFile("damaged.sol")) << "not a shared object";
    for (const char* name : {"damaged", "bad/name"}) {
        SOL sol(name);
        EXPECT_FALSE(sol.opened()) << name;
        EXPECT_NO_THROW(sol.setData("a", 1));
        EXPECT_EQ(sol.getData("a"), Value()) << name;
        EXPECT_NO_THROW(sol.clear("a"));
        EXPECT_NO_THROW(sol.clear());
    }
}

TEST_F(SOLTest, AFailingChangeIsDropped) {
    SOL sol("scores");
    sol.setData("a", 1);
    EXPECT_NO_THROW(sol.setData("fn", Value::function([](const rt::ValueList&) { return Value(); })));
    EXPECT_EQ(sol.getData("fn"), Value());
    EXPECT_EQ(sol.getData("a"), Value(1));
}

}  // namespace

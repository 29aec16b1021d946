/*
 * Checks the named slots through which a host and the game share values, above all the bridge
 * function. Whatever is installed under a name can be read back by that name, and an empty value
 * clears it. The slots outlive a single test, so the fixture empties the names used here after
 * each one.
 */
#include "runtime/system/HostSlot.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using rt::HostSlot;
using rt::Value;

class HostSlotTest : public ::testing::Test {
protected:
    void TearDown() override {
        HostSlot::remove(HostSlot::BRIDGE_NAME);
        HostSlot::remove("other");
    }
};

TEST_F(HostSlotTest, BridgeIsCalledWithNameAndArgument) {
    std::string gotName;
    Value gotArgument;
    // The lambda refers to local variables of this test, so the bridge must be removed before
    // another test could call it.
    HostSlot::installBridge([&](const std::string& name, const Value& argument) {
        gotName = name;
        gotArgument = argument;
        return Value("answer");
    });
    Value bridge = HostSlot::read(HostSlot::BRIDGE_NAME);
    ASSERT_TRUE(bridge.isFunction());
    EXPECT_EQ(bridge.call({Value("LUMIVO_X"), rt::record({{"a", 1}})}), Value("answer"));
    EXPECT_EQ(gotName, "LUMIVO_X");
    EXPECT_EQ(gotArgument, rt::record({{"a", 1}}));
    bridge.call({});  // a careless caller passes nothing: name and argument read as empty
    EXPECT_EQ(gotName, "");
    EXPECT_TRUE(gotArgument.isNone());
}

TEST_F(HostSlotTest, NamesHoldAnyValueAndNoneEmptiesThem) {
    EXPECT_TRUE(HostSlot::read("other").isNone());
    HostSlot::install("other", 5);
    EXPECT_EQ(HostSlot::read("other"), Value(5));
    HostSlot::install("other", Value());
    EXPECT_TRUE(HostSlot::read("other").isNone());
    HostSlot::installBridge([](const std::string&, const Value&) { return Value(); });
    // A null function clears the slot instead of installing something that fails when called.
    HostSlot::installBridge(nullptr);
    EXPECT_TRUE(HostSlot::read(HostSlot::BRIDGE_NAME).isNone());
}

TEST_F(HostSlotTest, MissingHostLibraryIsAClearError) {
    try {
        rt::loadHostLibrary("/nonexistent/libhost.so");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // The message must contain the path, so that the user can tell which library failed to
        // load.
        EXPECT_NE(std::string(e.what()).find("/nonexistent/libhost.so"), std::string::npos) << e.what();
    }
}

}  // namespace

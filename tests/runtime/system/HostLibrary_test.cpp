// A host shell library in C, loaded at run time, installs its bridge; values cross it as JSON.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "runtime/system/HostSlot.h"
#include "runtime/system/HostSlotC.h"

namespace {

using rt::HostSlot;
using rt::Value;

std::string nestedLists(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The library's start-up code runs once per process, at its first load.
class HostLibraryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { rt::loadHostLibrary(TEST_OUT_DIR "/libtest_echo_host.so"); }
    static void TearDownTestSuite() { HostSlot::remove(HostSlot::BRIDGE_NAME); }

    static Value send(const std::string& name, const Value& argument) {
        return HostSlot::read(HostSlot::BRIDGE_NAME).call({Value(name), argument});
    }
};

TEST_F(HostLibraryTest, RecordsListsBytesAndNumbersRoundTrip) {
    Value argument = rt::record({{"z", 1},
                                 {"a", "text 中文"},
                                 {"n", 2.5},
                                 {"b", rt::Bytes{0, 1, 254, 255}},
                                 {"l", rt::ValueList{true, Value(), rt::record({{"deep", false}})}}});
    EXPECT_EQ(send("LUMIVO_ECHO", argument), argument);
    EXPECT_TRUE(send("LUMIVO_ECHO", Value()).isNone());
    EXPECT_TRUE(send("LUMIVO_ECHO", std::nan("")).isNone());  // JSON has no NaN
}

TEST_F(HostLibraryTest, HostCallsTheGamesHandlerBack) {
    Value got;
    Value handler = Value::function([&got](const rt::ValueList& args) {
        got = args.empty() ? Value() : args[0];
        return Value();
    });
    send("LUMIVO_CALL_BACK", rt::record({{"handler", handler}}));
    EXPECT_EQ(got, Value("called"));
}

TEST_F(HostLibraryTest, BadHandlerCallsAreRefused) {
    Value handler = Value::function([](const rt::ValueList&) -> Value { throw std::runtime_error("fails"); });
    // The echo answer carries the handler's id back: {"handler": {"$handler": N}} reads as a record.
    Value echoed = send("LUMIVO_ECHO", rt::record({{"handler", handler}}));
    long long id = echoed["handler"]["$handler"].asInt();
    EXPECT_EQ(hx_kit_call_handler(id, "not json"), -2);
    EXPECT_EQ(hx_kit_call_handler(id, "{}"), -2);
    EXPECT_EQ(hx_kit_call_handler(id, nestedLists(50000).c_str()), -2);
    EXPECT_EQ(hx_kit_call_handler(id, "[]"), -3);
    hx_kit_release_handler(id);
    EXPECT_EQ(hx_kit_call_handler(id, "[]"), -1);
}

// What the hostile host below answers: text that is no JSON, or JSON too deep to be read.
std::string hostileAnswer;
const char* answersHostileText(const char*, const char*, void*) { return hostileAnswer.c_str(); }

TEST(CHostAnswerTest, AnswerThatCannotBeReadIsAClearError) {
    hx_kit_install_api(answersHostileText, nullptr);
    for (const auto& [answer, reason] : {std::pair<std::string, const char*>{"{broken", "not JSON"},
                                         {nestedLists(50000), "nested deeper than 128 levels"},
                                         {std::string(50000, '{'), "not JSON"}}) {
        hostileAnswer = answer;
        try {
            HostSlot::read(HostSlot::BRIDGE_NAME).call({Value("LUMIVO_PLATFORM_ID"), Value()});
            ADD_FAILURE() << "no error for " << reason;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("LUMIVO_PLATFORM_ID"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
    hx_kit_install_api(nullptr, nullptr);
    EXPECT_TRUE(HostSlot::read(HostSlot::BRIDGE_NAME).isNone());
}

}  // namespace

// The JSON form of values that C hosts speak: what a host sends is bounded before it is built.
#include "runtime/system/ValueJson.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using rt::Value;

std::string nested(int depth, const char* open, const char* close, const char* inner = "1") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

struct Refused {
    const char* name;
    std::string text;
    const char* reason;
    friend void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }
};

class ValueJsonRefusedTest : public testing::TestWithParam<Refused> {};

TEST_P(ValueJsonRefusedTest, IsAnErrorThatSaysWhy) {
    try {
        rt::fromJson(GetParam().text);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().reason), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    ValueJson, ValueJsonRefusedTest,
    testing::Values(Refused{"lists50000Deep", nested(50000, "[", "]"), "nested deeper than 128"},
                    Refused{"records50000Deep", nested(50000, "{\"a\":", "}"), "nested deeper than 128"},
                    Refused{"oneLevelTooDeep", nested(rt::MAX_JSON_DEPTH + 1, "[", "]"), "nested deeper than 128"},
                    Refused{"deepInsideBytes", nested(200, "{\"$bytes\":", "}", "\"AA==\""), "nested deeper"},
                    Refused{"unclosedAndDeep", nested(50000, "[", ""), "nested deeper than 128"},
                    Refused{"unclosed", "[[1,", "not JSON"},
                    Refused{"garbage", "\x01\xff{broken", "not JSON"},
                    Refused{"badBase64", "{\"$bytes\": \"!!\"}", "base64"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ValueJsonTest, NestingUpToTheLimitIsRead) {
    Value deepest = rt::fromJson(nested(rt::MAX_JSON_DEPTH, "[", "]", "\"end\""));
    for (int i = 0; i < rt::MAX_JSON_DEPTH; ++i) {
        ASSERT_TRUE(deepest.isList()) << i;
        deepest = Value(deepest.asList().at(0));
    }
    EXPECT_EQ(deepest, Value("end"));
    EXPECT_TRUE(rt::fromJson(nested(rt::MAX_JSON_DEPTH, "{\"a\":", "}")).isRecord());
}

TEST(ValueJsonTest, ValuesRoundTrip) {
    Value value = rt::record({{"z", 1},
                              {"t", "中文"},
                              {"b", rt::Bytes{0, 255}},
                              {"empty", rt::Bytes{}},
                              {"l", rt::ValueList{true, Value(), 2.5}}});
    EXPECT_EQ(rt::fromJson(rt::toJson(value, [](const rt::Function&) { return 0; })), value);
}

TEST(ValueJsonTest, ATextThatIsNoUtf8CrossesWithReplacements) {
    auto none = [](const rt::Function&) { return 0; };
    EXPECT_EQ(rt::fromJson(rt::toJson(Value(std::string("ok\xff")), none)), Value("ok\xEF\xBF\xBD"));
}

}  // namespace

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

// "[item,item,...,item]", `count` items.
std::string listOf(const std::string& item, std::size_t count) {
    std::string text = "[" + item;
    for (std::size_t i = 1; i < count; ++i) text += "," + item;
    return text + "]";
}

// A record of `fields` fields "k0", "k1", ..., each holding 0.
std::string recordOf(std::size_t fields) {
    std::string text = "{";
    for (std::size_t i = 0; i < fields; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    return text + "}";
}

struct Refused {
    const char* name;
    std::string text;
    const char* reason;
    friend void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }
};

class ValueJsonRefusedTest : public testing::TestWithParam<Refused> {};

void expectRefused(const std::string& text, const char* reason) {
    try {
        rt::fromJson(text);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
}

TEST_P(ValueJsonRefusedTest, IsAnErrorThatSaysWhy) { expectRefused(GetParam().text, GetParam().reason); }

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

// Short in text, large in memory: a value takes twenty times the two bytes of its text. (The
// texts are made when a case runs, not each time the program starts.)
struct TooLarge {
    const char* name;
    std::string (*text)();
    friend void PrintTo(const TooLarge& t, std::ostream* os) { *os << t.name; }
};

class ValueJsonTooLargeTest : public testing::TestWithParam<TooLarge> {};

TEST_P(ValueJsonTooLargeTest, IsRefusedBeforeItIsBuilt) { expectRefused(GetParam().text(), "bytes of values"); }

INSTANTIATE_TEST_SUITE_P(ValueJson, ValueJsonTooLargeTest,
                         testing::Values(TooLarge{"halfAMillionZeros", [] { return listOf("0", 500'000); }},
                                         TooLarge{"halfAMillionEmptyRecords", [] { return listOf("{}", 500'000); }},
                                         TooLarge{"aRecordOf250000Fields", [] { return recordOf(250'000); }}),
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

// Each step of the reading costs the same however much came before it: neither a long list of
// records nor a wide record makes it go round and round what it has read.
TEST(ValueJsonTest, ManyValuesWithinTheBudgetAreRead) {
    Value list = rt::fromJson(listOf("{}", 50'000));
    ASSERT_TRUE(list.isList());
    EXPECT_EQ(list.asList().size(), 50'000u);
    EXPECT_TRUE(list.asList().back().isRecord());

    Value wide = rt::fromJson(recordOf(20'000));
    ASSERT_TRUE(wide.isRecord());
    EXPECT_EQ(wide.asRecord().size(), 20'000u);
    EXPECT_EQ(wide["k19999"], Value(0));
}

// A picture as large as the text may carry fits the budget: the base64 text is not counted twice.
TEST(ValueJsonTest, BytesAsLargeAsTheTextAllowsAreRead) {
    std::size_t size = rt::MAX_JSON_BYTES / 4 * 3 - 192;
    std::string text = "{\"$bytes\": \"" + std::string(size / 3 * 4, 'A') + "\"}";
    Value bytes = rt::fromJson(text);
    ASSERT_TRUE(bytes.isBytes());
    EXPECT_EQ(bytes.asBytes().size(), size / 3 * 3);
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

/*
 * Checks the AMF3 codec in both directions against fixed bytes, then by round trips, and then
 * feeds the decoder input that the encoder does not write. Parameterised tables hold the
 * byte-level cases: known forms run both ways, foreign forms are only decoded, and malformed ones
 * must throw an error that gives a position. The last tests build input that is too deep or that
 * grows too large through references, which the decoder must refuse with an Amf3Error.
 */
#include "runtime/core/Amf3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using rt::Amf3;
using rt::Amf3Error;
using rt::Bytes;
using rt::Value;

// One value and its exact encoding. The name becomes part of the test's name, so it has to be
// unique in the table and made of letters, digits or underscores.
struct KnownBytes {
    const char* name;
    Value value;
    Bytes bytes;
};

class Amf3KnownBytesTest : public testing::TestWithParam<KnownBytes> {};

TEST_P(Amf3KnownBytesTest, EncodesToAndDecodesFromTheKnownForm) {
    const auto& c = GetParam();
    EXPECT_EQ(Amf3::encode(c.value), c.bytes);
    EXPECT_EQ(Amf3::decode(c.bytes), c.value);
}

// Integers are split into groups of seven bits, high group first, with the top bit set while more
// follow: 128 is 0x81 0x00, or 1 * 128 + 0. A fourth byte carries eight bits, which makes 29 in
// all, so -1 is four 0xFF bytes. Lengths are shifted left by one with the low bit set for inline
// data: "ab" has length 2, hence 0x05. A clear low bit makes the rest an index into what came
// before, as 0x00 does for the second "ab".
INSTANTIATE_TEST_SUITE_P(
    Amf3, Amf3KnownBytesTest,
    testing::Values(
        KnownBytes{"none", Value(), {0x01}},
        KnownBytes{"false", Value(false), {0x02}},
        KnownBytes{"true", Value(true), {0x03}},
        KnownBytes{"zero", Value(0), {0x04, 0x00}},
        KnownBytes{"oneByteMax", Value(127), {0x04, 0x7F}},
        KnownBytes{"twoBytesMin", Value(128), {0x04, 0x81, 0x00}},
        KnownBytes{"threeBytesMin", Value(16384), {0x04, 0x81, 0x80, 0x00}},
        KnownBytes{"fourBytesMin", Value(2097152), {0x04, 0x80, 0xC0, 0x80, 0x00}},
        KnownBytes{"max29", Value(std::int64_t(268435455)), {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
        KnownBytes{"minusOne", Value(-1), {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        KnownBytes{"min29", Value(std::int64_t(-268435456)), {0x04, 0xC0, 0x80, 0x80, 0x00}},
        KnownBytes{"double", Value(1.5), {0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
        KnownBytes{"emptyText", Value(""), {0x06, 0x01}},
        KnownBytes{"text", Value("ab"), {0x06, 0x05, 'a', 'b'}},
        KnownBytes{"bytes", Value(Bytes{1, 2}), {0x0C, 0x05, 1, 2}},
        KnownBytes{"list", Value(rt::ValueList{1, true}), {0x09, 0x05, 0x01, 0x04, 0x01, 0x03}},
        KnownBytes{"record", rt::record({{"a", 1}}), {0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01}},
        // The second "ab" and the second record's traits are references to the first ones.
        KnownBytes{"references",
                   Value(rt::ValueList{"ab", "ab", rt::record({{"ab", 1}}), rt::record({})}),
                   {0x09, 0x09, 0x01, 0x06, 0x05, 'a', 'b', 0x06, 0x00, 0x0A, 0x0B, 0x01, 0x00, 0x04, 0x01,
                    0x01, 0x0A, 0x01, 0x01}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Amf3Test, IntegersBeyond29BitsTravelAsDoubles) {
    // The first two values lie one step outside the range on either side. A double holds these
    // three exactly, so the comparison below needs no tolerance.
    for (std::int64_t i : {Amf3::MAX_INT + 1, Amf3::MIN_INT - 1, std::int64_t(1) << 40}) {
        Bytes b = Amf3::encode(Value(i));
        // One marker byte and the eight bytes of the double.
        ASSERT_EQ(b.size(), 9u) << i;
        EXPECT_EQ(b[0], 0x05);
        EXPECT_EQ(Amf3::decode(b).asNumber(), static_cast<double>(i));
    }
}

TEST(Amf3Test, RoundTripsNestedValuesOfEveryKind) {
    Value v = rt::record({{"none", Value()},
                          {"flag", false},
                          {"n", -3.25},
                          {"big", std::int64_t(1) << 30},
                          {"text", "猫咪"},
                          {"bytes", Bytes{0, 255, 3}},
                          {"list", rt::ValueList{rt::record({{"text", "猫咪"}}), rt::ValueList{}, ""}},
                          {"record", rt::record({{"inner", rt::record({{"deep", 1}})}})}});
    Value back = Amf3::decode(Amf3::encode(v));
    // The 2^30 integer comes back as a number of the same value; everything else as it went.
    EXPECT_EQ(back["big"].asNumber(), std::ldexp(1.0, 30));
    // 2^30 does not fit in 29 bits and so travelled as a double. Putting the integer back lets the
    // whole record be compared at once.
    back.asRecord().set("big", std::int64_t(1) << 30);
    EXPECT_EQ(back, v);
}

// Plain equality would not do for two of these: NaN differs from itself, and -0.0 equals 0.0, so
// the sign bit is checked instead.
TEST(Amf3Test, SpecialDoublesSurvive) {
    EXPECT_TRUE(std::isnan(Amf3::decode(Amf3::encode(std::numeric_limits<double>::quiet_NaN())).asNumber()));
    EXPECT_EQ(Amf3::decode(Amf3::encode(-std::numeric_limits<double>::infinity())).asNumber(),
              -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::signbit(Amf3::decode(Amf3::encode(-0.0)).asNumber()));
}

TEST(Amf3Test, FunctionsHaveNoByteForm) {
    Value f = Value::function([](const rt::ValueList&) { return Value(); });
    EXPECT_THROW(Amf3::encode(rt::record({{"cb", f}})), Amf3Error);
    // An empty name marks the end of a record's members in the byte form, so a member with that
    // name could not be told from the end.
    EXPECT_THROW(Amf3::encode(rt::record({{"", 1}})), Amf3Error);
}

// Serves both the foreign and the malformed table; the malformed cases leave the value empty
// because nothing is compared with it.
struct Readable {
    const char* name;
    Bytes bytes;
    Value value;
};

class Amf3ForeignFormsTest : public testing::TestWithParam<Readable> {};

TEST_P(Amf3ForeignFormsTest, DecodesFormsThisWriterDoesNotProduce) {
    EXPECT_EQ(Amf3::decode(GetParam().bytes), GetParam().value);
}

// An array with named members decodes to a record, and its dense items are named by their index:
// in "mixedArray" the item 7 becomes member "0". A member given twice keeps the later value, so
// "repeatedMember" ends with 2. In "sealedMembers" 0x13 is 1 << 4 | 3: one sealed member, traits
// written inline, no dynamic members.
INSTANTIATE_TEST_SUITE_P(
    Amf3, Amf3ForeignFormsTest,
    testing::Values(
        Readable{"undefined", {0x00}, Value()},
        Readable{"associativeArray", {0x09, 0x01, 0x03, 'k', 0x03, 0x01}, rt::record({{"k", true}})},
        Readable{"repeatedMember", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x00, 0x04, 0x02, 0x01}, rt::record({{"a", 2}})},
        Readable{"mixedArray", {0x09, 0x03, 0x03, 'k', 0x02, 0x01, 0x04, 0x07}, rt::record({{"k", false}, {"0", 7}})},
        // A typed object with one sealed member "x", then a second one through the traits reference.
        Readable{"sealedMembers",
                 {0x09, 0x05, 0x01, 0x0A, 0x13, 0x03, 'P', 0x03, 'x', 0x04, 0x01, 0x0A, 0x01, 0x04, 0x02},
                 Value(rt::ValueList{rt::record({{"x", 1}}), rt::record({{"x", 2}})})},
        // Object reference 1 is the inner list; index 0 is the outer one.
        Readable{"objectReference",
                 {0x09, 0x05, 0x01, 0x09, 0x03, 0x01, 0x03, 0x09, 0x02},
                 Value(rt::ValueList{rt::ValueList{true}, rt::ValueList{true}})},
        Readable{"byteArrayReference",
                 {0x09, 0x05, 0x01, 0x0C, 0x03, 0x07, 0x0C, 0x02},
                 Value(rt::ValueList{Bytes{7}, Bytes{7}})}),
    [](const auto& info) { return std::string(info.param.name); });

class Amf3MalformedTest : public testing::TestWithParam<Readable> {};

// The exception is caught by hand because the message has to be checked as well as the type.
TEST_P(Amf3MalformedTest, IsAnErrorWithItsPosition) {
    try {
        Amf3::decode(GetParam().bytes);
        FAIL() << "decoded";
    } catch (const Amf3Error& e) {
        EXPECT_NE(std::string(e.what()).find("malformed AMF3 at byte"), std::string::npos) << e.what();
    }
}

// The two huge counts must be refused although hardly any input follows: 0xFF 0xFF 0xFF 0xFF
// announces 268435455 bytes of text, and 0xBF 0xFF 0xFF 0xFF a list of 134217727 items. In
// "selfReference" the inner item points at list 0, which is still being read.
INSTANTIATE_TEST_SUITE_P(
    Amf3, Amf3MalformedTest,
    testing::Values(Readable{"empty", {}, {}},
                    Readable{"trailingBytes", {0x03, 0x03}, {}},
                    Readable{"truncatedInteger", {0x04, 0x81}, {}},
                    Readable{"truncatedDouble", {0x05, 0x00, 0x00}, {}},
                    Readable{"textLongerThanInput", {0x06, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}, {}},
                    Readable{"hugeListCount", {0x09, 0xBF, 0xFF, 0xFF, 0xFF, 0x01}, {}},
                    Readable{"undefinedStringReference", {0x06, 0x02}, {}},
                    Readable{"undefinedObjectReference", {0x09, 0x00}, {}},
                    Readable{"selfReference", {0x09, 0x03, 0x01, 0x09, 0x00}, {}},
                    Readable{"undefinedTraitsReference", {0x0A, 0x05}, {}},
                    Readable{"unnamedSealedMember", {0x0A, 0x13, 0x01, 0x01, 0x03}, {}},
                    Readable{"externalizable", {0x0A, 0x07, 0x03, 'C'}, {}},
                    Readable{"unsupportedMarker", {0x08, 0x01}, {}},
                    Readable{"unterminatedRecord", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x03}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Amf3Test, DeepNestingIsRefusedNotRecursedInto) {
    Bytes deep;
    // Three bytes open a list of one item: the marker, the count 1 << 1 | 1, and the empty name
    // that ends the named part. The loop runs MAX_DEPTH + 1 times, one level too many.
    for (int i = 0; i <= Amf3::MAX_DEPTH; ++i) deep.insert(deep.end(), {0x09, 0x03, 0x01});
    deep.push_back(0x01);
    EXPECT_THROW(Amf3::decode(deep), Amf3Error);

    // Without the first three bytes one list fewer is opened, which leaves exactly MAX_DEPTH, the
    // deepest nesting still accepted.
    Bytes fine(deep.begin() + 3, deep.end());
    EXPECT_NO_THROW(Amf3::decode(fine));
}

TEST(Amf3Test, ReferencesCannotExpandPastTheBudget) {
    // Item 0 is [true]; item i holds item i-1 twice, by reference: 2^50 leaves from 360 bytes.
    Bytes bomb = {0x09, 51 << 1 | 1, 0x01, 0x09, 0x03, 0x01, 0x03};
    for (std::uint8_t i = 1; i <= 50; ++i) {
        // The outer list takes object index 0 and item 0 takes index 1, so item i-1 has index i.
        // Shifting leaves the low bit clear, which marks a reference. The largest is 50 << 1 =
        // 100, below 128, so it fits in one byte.
        auto ref = static_cast<std::uint8_t>(i << 1);
        bomb.insert(bomb.end(), {0x09, 0x05, 0x01, 0x09, ref, 0x09, ref});
    }
    try {
        Amf3::decode(bomb);
        FAIL() << "decoded";
    } catch (const Amf3Error& e) {
        // The word is checked so that an error about depth or bad bytes cannot pass for the budget
        // at work.
        EXPECT_NE(std::string(e.what()).find("budget"), std::string::npos) << e.what();
    }
}

}  // namespace

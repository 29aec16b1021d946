/*
 * Builds a record from a field list that names "b" twice and checks that it stays first yet holds
 * 3, the later value.
 */
#include "runtime/core/Value.h"

#include <gtest/gtest.h>

namespace {

using rt::Record;
using rt::Value;

TEST(RecordTest, BuiltFromFieldsARepeatedNameKeepsItsPlaceAndTakesTheLastValue) {
    Record r({{"b", 1}, {"a", 2}, {"b", 3}, {"c", 4}});
    std::vector<std::string> names;
    for (const auto& [name, value] : r.fields()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(*r.find("b"), Value(3));
    EXPECT_EQ(r, Record().set("b", 3).set("a", 2).set("c", 4));
}

}  // namespace

/*
 * Checks two parts of the cure module that need no stage: a cloned event carries what the original
 * held, and a clip's name splits at its dollar signs into a key and a bit mask.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/display/MovieClip.h"
#include "src/modules/cure/CureEvent.h"
#include "src/modules/cure/CureItem.h"
#include "src/modules/cure/CureName.h"
#include "src/modules/cure/ToolItem.h"

namespace {

using kit::CureEvent;
using kit::CureName;

TEST(CureEvent, CopyKeepsTypeItemsDataAndFlags) {
    auto spot = kit::CureItem::create(rt::MovieClip::create());
    auto tool = std::make_shared<kit::ToolItem>(rt::Sprite::create());
    CureEvent original(CureEvent::TOOL_CLEANING_PROGRESS, spot, tool, 0.25, true, true);
    auto copy = original.clone();
    // Casting to a reference throws if clone() returned a plain event, so losing the derived type
    // fails the test here.
    auto& c = dynamic_cast<CureEvent&>(*copy);
    EXPECT_EQ(c.type(), "toolCleaningProgress");
    EXPECT_EQ(c.cureItem(), spot);
    EXPECT_EQ(c.toolItem(), tool);
    EXPECT_DOUBLE_EQ(c.data().asNumber(), 0.25);
    EXPECT_TRUE(c.bubbles());
    EXPECT_TRUE(c.cancelable());
}

// The part at position i after the key, counted from zero, gives the bit 1 << i, and parts from
// position fields onwards are ignored.
struct NameCase {
    std::string name;
    int fields;
    std::string key;
    int flags;
};

class CureNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(CureNames, KeyIsBeforeTheFirstDollarAndOnlyExactOnesSetFlags) {
    const auto& c = GetParam();
    EXPECT_EQ(CureName::key(c.name), c.key);
    EXPECT_EQ(CureName::flags(c.name, c.fields), c.flags);
}

// In tool_1$$0$$1 the parts are empty, 0, empty and 1, so just the last sets its bit: 1 << 3 = 8.
// With two fields, dirty_2_1$0$1$1$1 is read as 0 and 1, which gives 2.
INSTANTIATE_TEST_SUITE_P(Fields, CureNames,
                         ::testing::Values(NameCase{"dirty_1_1$1", 2, "dirty_1_1", 1},
                                           NameCase{"tool_1$$0$$1", 5, "tool_1", 8},
                                           NameCase{"tool_3$1$1", 5, "tool_3", 3},
                                           NameCase{"tool_4$1 $11$ 1", 5, "tool_4", 0},
                                           NameCase{"dirty_2_1$0$1$1$1", 2, "dirty_2_1", 2},
                                           NameCase{"tool_5$1$1$1$1$1$1", 5, "tool_5", 31},
                                           NameCase{"plain", 5, "plain", 0}));

}  // namespace

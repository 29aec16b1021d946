/*
 * Each case parses one descriptor text and compares the id, aspect ratio and version found in it.
 * The fields are looked up in that order, and the first one missing leaves the later ones unset
 * even when the text holds them.
 */
#include "src/layout/AppDescriptorFields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using kit::AppDescriptorFields;
using Text = std::optional<std::string>;

// An unset expectation means the field was not found, which differs from an empty string: an empty
// id counts as found, and the search goes on.
struct Case {
    const char* label;
    std::string descriptor;
    Text id, aspectRatio, version;
};

class DescriptorPatterns : public ::testing::TestWithParam<Case> {};

TEST_P(DescriptorPatterns, TakeFieldsInOrderUntilTheFirstMiss) {
    const auto& c = GetParam();
    auto fields = AppDescriptorFields::parse(c.descriptor);
    EXPECT_EQ(fields.id, c.id) << c.label;
    EXPECT_EQ(fields.aspectRatio, c.aspectRatio) << c.label;
    EXPECT_EQ(fields.versionNumber, c.version) << c.label;
}

// The order is that of the lookups, not of the text: the complete case has its version before its
// aspect ratio, and both are found.
INSTANTIATE_TEST_SUITE_P(
    Descriptors, DescriptorPatterns,
    ::testing::Values(
        Case{"complete", "<id>a.b</id>\n<versionNumber>2.0</versionNumber>\n<aspectRatio>portrait</aspectRatio>",
             "a.b", "portrait", "2.0"},
        Case{"empty", "", std::nullopt, std::nullopt, std::nullopt},
        Case{"no id stops at once", "<aspectRatio>portrait</aspectRatio><versionNumber>2</versionNumber>",
             std::nullopt, std::nullopt, std::nullopt},
        Case{"no aspect ratio leaves the version out", "<id>a.b</id><versionNumber>2</versionNumber>", "a.b",
             std::nullopt, std::nullopt},
        Case{"first match wins", "<id>first</id><id>second</id><aspectRatio>x</aspectRatio>", "first", "x",
             std::nullopt},
        Case{"a field split over lines is not found", "<id>a.\nb</id>", std::nullopt, std::nullopt, std::nullopt},
        Case{"an unclosed id is passed over for a later one", "<id>broken\n<id>good</id>", "good", std::nullopt,
             std::nullopt},
        Case{"windows line ends", "<id>a.b</id>\r\n<aspectRatio>landscape</aspectRatio>\r\n", "a.b", "landscape",
             std::nullopt},
        Case{"empty id", "<id></id><aspectRatio>any</aspectRatio><versionNumber>1</versionNumber>", "", "any",
             "1"}));

}  // namespace

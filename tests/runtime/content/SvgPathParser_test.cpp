/*
 * Runs SVG path strings through parseSvgPath and compares the outcome with two tables. Good
 * strings must become a list of absolute drawing steps, with shorthand and relative commands
 * already resolved. Bad ones must throw std::invalid_argument with an exact message, whose
 * character position counts from 1. A new case needs only a new row in the matching table.
 */
#include "runtime/content/SvgPathParser.h"

#include <gtest/gtest.h>

namespace {

using rt::DrawStep;

struct PathCase {
    const char* data;
    std::vector<DrawStep> steps;
};

class SvgPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(SvgPaths, BecomeDrawingSteps) {
    auto steps = rt::parseSvgPath(GetParam().data);
    const auto& expected = GetParam().steps;
    // Stops here on a different count, since the loop indexes both lists by the parsed size.
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].op, expected[i].op) << "step " << i;
        EXPECT_EQ(steps[i].v, expected[i].v) << "step " << i;
    }
}

// Short names keep the expected steps readable next to the path letters. They always stand for
// absolute steps, even where the data uses small letters.
constexpr auto M = DrawStep::MoveTo, L = DrawStep::LineTo, Q = DrawStep::CurveTo, C = DrawStep::CubicTo,
               Z = DrawStep::Close;

// In the second row 5,0 after m10,10 gives (15,10), v5 gives (15,15) and h-5 gives (10,15). For T,
// the control point (5,5) mirrored around (10,0) is (15,-5); for S, (10,5) becomes (10,-5). After
// the close in the last row, l0 1 counts from (2,2) and ends at (2,3).
INSTANTIATE_TEST_SUITE_P(
    Data, SvgPaths,
    ::testing::Values(
        PathCase{"M0 0 L10 0 L10 10 Z", {{M, {0, 0}}, {L, {10, 0}}, {L, {10, 10}}, {Z, {}}}},
        // Pairs after a move are lines; relative commands start from the current point.
        PathCase{"m10,10 5,0 v5 h-5 z", {{M, {10, 10}}, {L, {15, 10}}, {L, {15, 15}}, {L, {10, 15}}, {Z, {}}}},
        // Numbers may run together: "-" and a second "." start new ones.
        PathCase{"M1-2L.5.5", {{M, {1, -2}}, {L, {0.5, 0.5}}}},
        PathCase{"M0 0 1e1 0", {{M, {0, 0}}, {L, {10, 0}}}},
        // Smooth curves mirror the previous control point around the current point.
        PathCase{"M0 0 Q5 5 10 0 T20 0", {{M, {0, 0}}, {Q, {5, 5, 10, 0}}, {Q, {15, -5, 20, 0}}}},
        PathCase{"M0 0 C0 5 10 5 10 0 S20 -5 20 0",
                 {{M, {0, 0}}, {C, {0, 5, 10, 5, 10, 0}}, {C, {10, -5, 20, -5, 20, 0}}}},
        // After a close the current point is the start of the subpath.
        PathCase{"M2 2 l1 0 z l0 1", {{M, {2, 2}}, {L, {3, 2}}, {Z, {}}, {L, {2, 3}}}}));

struct BadPath {
    const char* data;
    const char* says;
};

class BadSvgPaths : public ::testing::TestWithParam<BadPath> {};

TEST_P(BadSvgPaths, NameThePositionOfTheFault) {
    try {
        rt::parseSvgPath(GetParam().data);
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        // The whole text is compared, so a change of wording or position in the parser has to be
        // made in the table too.
        EXPECT_STREQ(e.what(), GetParam().says);
    }
}

// "M0 0 L10" has 8 characters, so its missing number is reported at 9, one past the end. In "M0 0
// Z 5" the position is that of the 5: a close takes no numbers, so a command must follow.
INSTANTIATE_TEST_SUITE_P(
    Data, BadSvgPaths,
    ::testing::Values(BadPath{"L0 0", "path data at character 1: path data must start with a move (M or m)"},
                      BadPath{"10 10", "path data at character 1: path data must start with a command"},
                      BadPath{"M0 0 L10", "path data at character 9: expected a number after 'L'"},
                      BadPath{"M0 0 A5 5 0 0 1 10 10", "path data at character 6: arc commands are not supported; "
                                                        "draw arcs with curves (C or Q)"},
                      BadPath{"M0 0 X1", "path data at character 6: unknown path command 'X'"},
                      BadPath{"M0 0 Z 5", "path data at character 8: expected a command letter"}));

}  // namespace

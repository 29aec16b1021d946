/*
 * Checks the easing curves from one table: each row pairs a function with its expected value at
 * 0.5, and a single parameterised test also pins both ends of the curve. A separate test looks at
 * how the back curves leave the range from 0 to 1.
 */
#include "runtime/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

struct EaseCase {
    const char* name;
    rt::EaseFunction ease;
    double atHalf;  // from the published equations
};

// Constants of the equations: back overshoot s = 1.70158, elastic period 0.3 (shift 0.075).
constexpr double s = 1.70158;
const double pi = std::numbers::pi;

// The middle values are the equations written out at t = 0.5, so a row can be checked by hand:
// bounceOut is 7.5625 * (0.5 - 0.545454...)^2 + 0.75 = 0.765625, and bounceIn is 1 minus that.
const EaseCase cases[] = {
    {"linear", rt::Ease::linear, 0.5},
    {"quadIn", rt::Ease::quadIn, 0.25},
    {"quadOut", rt::Ease::quadOut, 0.75},
    {"quadInOut", rt::Ease::quadInOut, 0.5},
    {"cubicIn", rt::Ease::cubicIn, 0.125},
    {"cubicOut", rt::Ease::cubicOut, 0.875},
    {"cubicInOut", rt::Ease::cubicInOut, 0.5},
    {"sineIn", rt::Ease::sineIn, 1 - std::cos(pi / 4)},
    {"sineOut", rt::Ease::sineOut, std::sin(pi / 4)},
    {"sineInOut", rt::Ease::sineInOut, 0.5},
    {"expoIn", rt::Ease::expoIn, std::pow(2, -5)},
    {"expoOut", rt::Ease::expoOut, 1 - std::pow(2, -5)},
    {"expoInOut", rt::Ease::expoInOut, 0.5},
    {"backIn", rt::Ease::backIn, 0.25 * ((s + 1) * 0.5 - s)},
    {"backOut", rt::Ease::backOut, 0.25 * ((s + 1) * -0.5 + s) + 1},
    {"backInOut", rt::Ease::backInOut, 0.5},
    {"bounceIn", rt::Ease::bounceIn, 1 - (7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75)},
    {"bounceOut", rt::Ease::bounceOut, 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75},
    {"bounceInOut", rt::Ease::bounceInOut, 0.5},
    {"elasticIn", rt::Ease::elasticIn, -std::pow(2, -5) * std::sin((-0.5 - 0.075) * 2 * pi / 0.3)},
    {"elasticOut", rt::Ease::elasticOut, std::pow(2, -5) * std::sin((0.5 - 0.075) * 2 * pi / 0.3) + 1},
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, MatchesPublishedEquationAtStartMiddleAndEnd) {
    const EaseCase& c = GetParam();
    // The ends are compared exactly, without a tolerance: the bare term 2^(10 * (t - 1)) would
    // leave expoIn at 1/1024 for t = 0.
    EXPECT_EQ(c.ease(0.0), 0.0);
    EXPECT_NEAR(c.ease(0.5), c.atHalf, 1e-12);
    EXPECT_EQ(c.ease(1.0), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Curves, EaseTest, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EaseShapeTest, BackCurvesOvershootOnTheirOwnSide) {
    // By the equation this is 0.04 * (2.70158 * -0.2 + 1.70158) + 1, about 1.046.
    EXPECT_GT(rt::Ease::backOut(0.8), 1.0);  // the drag zoom's slight overshoot before settling
    EXPECT_LT(rt::Ease::backIn(0.2), 0.0);
}

}  // namespace

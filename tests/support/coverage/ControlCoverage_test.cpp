/*
 * Checks the press measurement on small stages where the expected share follows from plain
 * geometry. The parameterised suite puts one 100 x 100 control on a stage, lets each case cover,
 * move or disable something, then compares the measured share and who took the other presses.
 * Separate tests take a drawing smaller than its bounds, a control without paint, and the failure
 * message. Covers join the stage after the control, so that they lie in front of it.
 */
#include "tests/support/ControlCoverage.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace {

using testsupport::measureControl;

std::shared_ptr<rt::Sprite> box(const std::string& name, double x, double y, double w, double h, double alpha = 1) {
    auto s = rt::Sprite::create();
    s->setName(name);
    s->graphics().beginFill(0x3366ff, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

// A 100 x 100 control at (100, 100) and whatever a case lays over it.
struct Case {
    // Also gives the test its name, so it must stay distinct once everything but letters and
    // digits becomes an underscore.
    std::string what;
    std::function<void(rt::Stage&, rt::Sprite& control)> arrange;
    double share;
    std::string takenBy;  // empty when every press reaches the control
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class Coverage : public testing::TestWithParam<Case> {};

TEST_P(Coverage, CountsThePaintedPointsThatAPressReaches) {
    auto stage = rt::Stage::create(512, 375);
    auto control = box("control", 100, 100, 100, 100);
    stage->addChild(control);
    GetParam().arrange(*stage, *control);
    auto seen = measureControl(*stage, *control);
    // share() is also 0 when nothing was painted, so this keeps an empty measurement from meeting
    // an expected share of 0.0.
    ASSERT_GT(seen.painted, 0);
    // The control is sampled 40 x 40, one point every 2.5 units. A single row or column is 0.025
    // of the total, so 0.03 forgives one that falls on the other side of an edge.
    EXPECT_NEAR(seen.share(), GetParam().share, 0.03) << seen.describe();
    if (GetParam().takenBy.empty())
        EXPECT_TRUE(seen.takenBy.empty()) << seen.describe();
    else
        EXPECT_GT(seen.takenBy[GetParam().takenBy], 0) << seen.describe();
}

// The shares come from the sample points: rows lie at y 101.25, 103.75 and so on, so the tray from
// y 175 covers the last 10 of 40 and leaves 0.75. The stage has no name, so paths show its class.
INSTANTIATE_TEST_SUITE_P(
    Covers, Coverage,
    testing::Values(
        Case{"alone", [](rt::Stage&, rt::Sprite&) {}, 1.0, ""},
        Case{"under a transparent hit area over its left half",
             [](rt::Stage& s, rt::Sprite&) { s.addChild(box("hit", 100, 100, 50, 100, 0)); }, 0.5, "<rt::Stage>/hit"},
        Case{"under an opaque tray over its lower quarter",
             [](rt::Stage& s, rt::Sprite&) { s.addChild(box("tray", 0, 175, 512, 100)); }, 0.75, "<rt::Stage>/tray"},
        Case{"under a hidden clip",
             [](rt::Stage& s, rt::Sprite&) {
                 auto c = box("hidden", 100, 100, 100, 100);
                 c->setVisible(false);
                 s.addChild(c);
             },
             1.0, ""},
        Case{"under a cover that lets the pointer through",
             [](rt::Stage& s, rt::Sprite&) {
                 auto c = box("glass", 100, 100, 100, 100);
                 c->setMouseEnabled(false);
                 s.addChild(c);
             },
             1.0, ""},
        Case{"whose own child takes the press",
             [](rt::Stage&, rt::Sprite& control) { control.addChild(box("icon", 10, 10, 80, 80)); }, 1.0, ""},
        Case{"half off the right edge of the stage", [](rt::Stage&, rt::Sprite& control) { control.setX(462); }, 0.5,
             testsupport::OFF_THE_STAGE},
        Case{"that takes no pointer input itself",
             [](rt::Stage&, rt::Sprite& control) { control.setMouseEnabled(false); }, 0.0, testsupport::NOBODY}),
    [](const testing::TestParamInfo<Case>& info) {
        std::string name;
        for (char ch : info.param.what) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// Only what the control paints counts: a round button whose bounding box corners lie under a
// transparent hit area still takes every press on its disc.
TEST(ControlCoverage, SamplesThePaintNotTheBounds) {
    auto stage = rt::Stage::create(512, 375);
    auto round = rt::Sprite::create();
    round->setName("round");
    round->graphics().beginFill(0xff0000);
    round->graphics().drawCircle(50, 50, 50);
    round->graphics().endFill();
    stage->addChild(round);
    // A corner box reaches to (15, 15), but the nearest sample point inside it is (13.75, 13.75),
    // about 51.3 from the centre and so outside the radius of 50.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {85.0, 0.0}, {0.0, 85.0}, {85.0, 85.0}})
        stage->addChild(box("corner", x, y, 15, 15, 0));
    auto seen = measureControl(*stage, *round);
    EXPECT_EQ(seen.reached, seen.painted) << seen.describe();
    // A disc fills pi/4 of its square, about 1257 of the 1600 grid points; the margin allows for
    // points along the rim.
    EXPECT_NEAR(seen.painted, 3.14159 / 4 * 40 * 40, 40);
}

TEST(ControlCoverage, AControlThatPaintsNothingFails) {
    auto stage = rt::Stage::create(512, 375);
    auto empty = rt::Sprite::create();
    empty->setName("empty");
    stage->addChild(empty);
    auto result = testsupport::takesPresses(*stage, *empty);
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("paints nothing"), std::string::npos) << result.message();
}

TEST(ControlCoverage, TheVerdictNamesWhoTookThePresses) {
    auto stage = rt::Stage::create(512, 375);
    auto home = box("HomeBtn", 0, 0, 40, 40);
    stage->addChild(home);
    // Covers the button from y 20 down, half of its 40 rows, so the share of 0.5 falls below the
    // default 0.9.
    stage->addChild(box("tray", 0, 20, 100, 100));
    auto result = testsupport::takesPresses(*stage, *home);
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("taken by <rt::Stage>/tray"), std::string::npos) << result.message();
}

}  // namespace

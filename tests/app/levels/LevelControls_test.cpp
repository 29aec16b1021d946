// Every control that a level shows on its first screen (its tools, items, fruits, Home) takes a
// press over nearly all of what it paints, on the phone of the tour and on a 4:3 tablet, whose
// stage is stretched the other way.
#include <gtest/gtest.h>

#include "tests/app/levels/LevelTour.h"
#include "tests/support/ControlCoverage.h"
#include "tests/support/NamedScreen.h"

namespace {

constexpr double OPENING_MS = 3000;

class LevelControls : public leveltour::LevelTour {
protected:
    void expectEveryControlTakesPresses() {
        enter();
        auto shown = level();
        ASSERT_NE(shown, nullptr);
        harness.advance(OPENING_MS);
        testsupport::expectEveryControlTakesPresses(*stage, shown);
    }
};

class ControlsOnThePhone : public LevelControls {};

TEST_P(ControlsOnThePhone, TakePressesWhereverTheyArePainted) { expectEveryControlTakesPresses(); }

class ControlsOnA4by3Tablet : public LevelControls {
protected:
    void chooseDevice() override {
        settings.device.screenWidth = testsupport::TABLET_4BY3.width;
        settings.device.screenHeight = testsupport::TABLET_4BY3.height;
        settings.device.dpi = testsupport::TABLET_4BY3.dpi;
    }
};

TEST_P(ControlsOnA4by3Tablet, TakePressesWhereverTheyArePainted) { expectEveryControlTakesPresses(); }

INSTANTIATE_TEST_SUITE_P(Levels, ControlsOnThePhone, testing::ValuesIn(leveltour::builtLevels()), leveltour::fileName);
INSTANTIATE_TEST_SUITE_P(Levels, ControlsOnA4by3Tablet, testing::ValuesIn(leveltour::builtLevels()),
                         leveltour::fileName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ControlsOnThePhone);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ControlsOnA4by3Tablet);

}  // namespace

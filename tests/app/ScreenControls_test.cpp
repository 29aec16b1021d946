// The title screen's and the level select's controls (the start button, the corner columns, the
// level buttons) take a press over nearly all of what they paint, on the phone and on a 4:3 tablet.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/GameRun.h"
#include "tests/support/ControlCoverage.h"
#include "tests/support/NamedScreen.h"

namespace {

class ScreenControls : public gametest::GameRun, public testing::WithParamInterface<testsupport::NamedScreen> {
protected:
    void SetUp() override {
        GameRun::SetUp();
        settings.device.screenWidth = GetParam().width;
        settings.device.screenHeight = GetParam().height;
        settings.device.dpi = GetParam().dpi;
        start();
        harness.advance(2000);
    }
    // The controls of the page on top, those of a page that lies off the stage left out.
    void expectEveryControlTakesPresses(const std::string& screen) {
        rt::Rectangle onStage{0, 0, stage->stageWidth(), stage->stageHeight()};
        int seen = 0;
        for (const auto& control : testsupport::controlsShown(game)) {
            if (!control->getBounds(nullptr).intersects(onStage)) continue;
            ++seen;
            EXPECT_TRUE(testsupport::takesPresses(*stage, *control)) << "on the " << screen;
        }
        EXPECT_GT(seen, 0) << "the " << screen << " shows no control";
    }
};

TEST_P(ScreenControls, TakePressesWhereverTheyArePainted) {
    expectEveryControlTakesPresses("title screen");
    tap("start_mc");
    expectEveryControlTakesPresses("level select");
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreenControls,
                         testing::Values(testsupport::NamedScreen{"Phone", gametest::SCREEN_W, gametest::SCREEN_H, 320},
                                         testsupport::TABLET_4BY3),
                         testsupport::screenName);

}  // namespace

// The cat level's controls take a press wherever they are painted, on a phone and a 4:3 tablet:
// the tray's tools and Home while the cat is cleaned, the room's spots, and every panel's tools
// and close button in its popup.
#include <gtest/gtest.h>

#include <string>

#include "tests/levels/qk001/CatScene.h"
#include "tests/support/ControlCoverage.h"
#include "tests/support/NamedScreen.h"

namespace {

class QK003Controls : public cattest::CatScene, public testing::WithParamInterface<testsupport::NamedScreen> {
protected:
    void SetUp() override {
        leveltest::LevelScene::SetUp();
        useDevice(leveltest::phone(GetParam().width, GetParam().height, GetParam().dpi));
        load("QK_001");
    }
    void expectEveryControlTakesPresses(const std::shared_ptr<rt::DisplayObject>& root, const std::string& where) {
        SCOPED_TRACE(where);
        testsupport::expectEveryControlTakesPresses(*stage, root);
    }
};

TEST_P(QK003Controls, TakePressesInEveryPhaseAndEveryPanel) {
    expectEveryControlTakesPresses(level(), "the cat");
    cleanCat();
    expectEveryControlTakesPresses(level(), "the room");
    for (int n = 1; n <= 3; ++n) {
        openSpot(n);
        expectEveryControlTakesPresses(popup(), "panel " + std::to_string(n));
        tapPart("close");
        wait(400);
    }
}

const testsupport::NamedScreen PHONE{"Phone", leveltest::SCREEN_W, leveltest::SCREEN_H, 320};
INSTANTIATE_TEST_SUITE_P(Devices, QK003Controls, testing::Values(PHONE, testsupport::TABLET_4BY3),
                         testsupport::screenName);

}  // namespace

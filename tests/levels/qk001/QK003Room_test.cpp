#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/levels/qk001/CatScene.h"

namespace {

using Events = std::vector<std::string>;
using cattest::CLEAN_MS;

// The room phase: the cat is clean and the tray gone.
class QK003Room : public cattest::CatScene {
protected:
    void SetUp() override {
        CatScene::SetUp();
        cleanCat();
    }
    void closePanel() {
        tapPart("close");
        wait(400);
    }
};

TEST_F(QK003Room, HintComesBackAtTheTimersTickAfterAPanelClosesNotAtOnce) {
    EXPECT_NE(tipOver(*spotTip(1)), nullptr) << "shown as the room comes alive";
    openSpot(1);
    EXPECT_EQ(tipOver(*spotTip(1)), nullptr);
    tapPart("close");
    wait(2499);
    EXPECT_EQ(tipOver(*spotTip(1)), nullptr);
    wait(1);
    EXPECT_NE(tipOver(*spotTip(1)), nullptr);
}

TEST_F(QK003Room, HintGoesToTheFirstSpotLeftWhateverTheOrder) {
    openSpot(2);
    doTank();
    closePanel();
    wait(2500);
    EXPECT_NE(tipOver(*spotTip(1)), nullptr);
    EXPECT_EQ(findAs<rt::MovieClip>("cw_2")->currentFrame(), 2);
    openSpot(1);
    doBed();
    closePanel();
    wait(2500);
    EXPECT_NE(tipOver(*spotTip(3)), nullptr);
}

TEST_F(QK003Room, DoneSpotTakesNoMoreTaps) {
    openSpot(1);
    doBed();
    closePanel();
    tap("cw_1");
    wait(1000);
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(QK003Room, PanelClosedBeforeItIsDoneLeavesItsSpotAndOpensAfreshNextTime) {
    openSpot(1);
    auto used = part("tool_1");
    clean("tool_1", "dirty_1_1");
    EXPECT_EQ(used->parent(), nullptr) << "shrunk into its dirt";
    closePanel();
    EXPECT_EQ(findAs<rt::MovieClip>("cw_1")->currentFrame(), 1);
    openSpot(1);
    EXPECT_NE(part("tool_1"), used);
    EXPECT_NE(part("tool_1")->parent(), nullptr);
    EXPECT_EQ(clip("dirty_1_1")->currentFrame(), 1);
}

TEST_F(QK003Room, LastPanelClosedByHandWithinItsTwoSecondsEndsOnceASecondLater) {
    openSpot(1);
    doBed();
    closePanel();
    openSpot(2);
    doTank();
    closePanel();
    openSpot(3);
    doDesk();
    tapPart("close");
    tapPart("close");
    wait(999);
    EXPECT_EQ(reported(), Events{});
    wait(1);
    EXPECT_EQ(reported(), Events{"ge_levelComplete"});
    wait(5000);
    EXPECT_EQ(reported(), Events{"ge_levelComplete"});
}

// The last dirt of a panel cleans on after its tool was let go; a panel closed meanwhile reports
// nothing, so its spot stays to be done and the level can still end (were the spot taken as done
// after the close, no close would be left to end the level).
TEST_F(QK003Room, PanelClosedWhileItsLastDirtCleansOnLeavesItsSpotOpen) {
    openSpot(2);
    doTank();
    closePanel();
    openSpot(3);
    doDesk();
    closePanel();
    openSpot(1);
    for (int n = 1; n <= 7; ++n) clean("tool_" + std::to_string(n), "dirty_" + std::to_string(n) + "_1");
    auto last = clip("dirty_8_1");
    drag(part("tool_8"), last);
    // Closed in the popup's last moments on the stage, just before the dirt is done.
    while (last->currentFrame() < last->totalFrames() - 5) frames(1);
    tapPart("close");
    wait(cattest::CLEAN_MS);
    EXPECT_EQ(findAs<rt::MovieClip>("cw_1")->currentFrame(), 1);
    openSpot(1);
    doBed();
    closePanel();
    wait(1000);
    EXPECT_EQ(reported(), Events{"ge_levelComplete"});
}

}  // namespace

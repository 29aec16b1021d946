/*
 * Checks the cat level's Home button in each phase: at the start, while the clean cat waits for
 * the room, under an open panel and while the end is pending. Apart from the open panel, where
 * Home does nothing, a tap must report one quit and stop whatever was still to come.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/levels/qk001/CatScene.h"

namespace {

using Events = std::vector<std::string>;
const std::string QUIT = "ge_levelQuit";
const std::string COMPLETE = "ge_levelComplete";
const std::string AD = "LUMIVO_SHOW_SCENE_CHANGE_AD";

class QK003Home : public cattest::CatScene {
protected:
    // Counts the ad requests among the names the host has received so far.
    long ads() const {
        auto names = host.names();
        return std::count(names.begin(), names.end(), AD);
    }
};

TEST_F(QK003Home, HomeTwiceQuitsOnceAfterAskingForTheAd) {
    std::vector<long> adsAtQuit;
    holder->addEventListener(QUIT, [&](rt::Event&) { adsAtQuit.push_back(ads()); });
    tap("HomeBtn");
    tap("HomeBtn");
    wait(1000);
    EXPECT_EQ(reported(), Events{QUIT});
    EXPECT_EQ(adsAtQuit, std::vector<long>{1});
}

TEST_F(QK003Home, HomeWhileTheCleanCatWaitsKeepsTheTrayAndShowsNoHint) {
    cleanFirstGroup();
    cleanSecondGroup();
    auto tray = find("tools1")->parent();
    tap("HomeBtn");
    // Runs well past the moment at which the tray would have slid out and the room begun.
    wait(cattest::ROOM_MS + 5000);
    EXPECT_EQ(reported(), Events{QUIT});
    EXPECT_EQ(tray->parent(), level());
    EXPECT_DOUBLE_EQ(tray->x(), 0);
    EXPECT_EQ(stage->numChildren(), 1) << "nothing but the level's holder: no hint";
}

TEST_F(QK003Home, HomeTakesNoTapWhileAPanelIsOpen) {
    cleanCat();
    openSpot(3);
    tap("HomeBtn");
    wait(1000);
    EXPECT_EQ(reported(), Events{});
}

TEST_F(QK003Home, HomeWhileTheEndIsPendingQuitsAndTheEndNeverComes) {
    cleanCat();
    // All three panels must be done and closed for the end to be pending.
    for (int spot = 1; spot <= 3; ++spot) {
        openSpot(spot);
        if (spot == 1) doBed();
        if (spot == 2) doTank();
        if (spot == 3) doDesk();
        tapPart("close");
        wait(500);
    }
    // Earlier requests are taken off, so that exactly one belongs to this tap.
    long adsBefore = ads();
    tap("HomeBtn");
    wait(3000);
    EXPECT_EQ(reported(), Events{QUIT});
    EXPECT_EQ(ads(), adsBefore + 1);
}

}  // namespace

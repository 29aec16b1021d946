// The real levels played to the end inside the real game, by their scripts, up to the well-done
// popup, then home. The screens met on the way are left in the build's output as
// played_<file>_<moment>.png.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/GameConfig.h"
#include "src/game/t/WellDwon.h"
#include "tests/app/ScriptedPlay.h"
#include "tests/support/ControlCoverage.h"

namespace {

class LevelsPlayedThrough : public gametest::ScriptedPlay {};

TEST_F(LevelsPlayedThrough, ToySorting) {
    enter("QK_002", 2);
    harness.advance(2600);
    picture("QK_002", "first_tray");
    playUntilWellDone([this] { return sortTray(); }, 3);
    leaveByHome("QK_002", 2);
}

// A replayed level is a fresh one: every toy back on its shelf, the first tray and its guide again.
TEST_F(LevelsPlayedThrough, ToySortingReplayedPlaysAgainFromTheStart) {
    enter("QK_002", 2);
    harness.advance(2600);
    playUntilWellDone([this] { return sortTray(); }, 3);
    tapOnPopup("replay_mc");
    ASSERT_FALSE(popupUp());
    harness.advance(2600);
    picture("QK_002", "replayed");
    EXPECT_EQ(under([](const rt::DisplayObject& o) { return o.name() == "d1" && !o.visible(); }).size(), 0u);
    // The guide stands above the app-wall button, the last of the scene, while it shows.
    auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(level());
    EXPECT_EQ(std::dynamic_pointer_cast<kit::AppStoreButton>(root->getChildAt(root->numChildren() - 1)), nullptr);
    playUntilWellDone([this] { return sortTray(); }, 3);
    leaveByHome("QK_002", 2);
}

TEST_F(LevelsPlayedThrough, MamaBearCare) {
    enter("QK_003", 3);
    playUntilWellDone([this] { return careRound(); }, 2);
    leaveByHome("QK_003", 3);
}

TEST_F(LevelsPlayedThrough, PuppyCareInTwoPasses) {
    enter("QK_010", 7);
    playUntilWellDone([this] { return careRound(); }, 2);
    leaveByHome("QK_010", 7);
}

// Replayed right after the well-done popup comes up, while the last spot's sparkle still plays:
// the level's objects go, and the sparkle goes with them instead of looping on the stage. The
// popup's buttons, grown in, take presses wherever they are painted.
TEST_F(LevelsPlayedThrough, PuppyCareReplayedAtOnceLeavesNothingOnTheStage) {
    enter("QK_010", 7);
    for (int visit = 0; visit < 2; ++visit) {
        playUntilWellDone([this] { return careRound(true); }, 2);
        harness.advance(250);
        tapOnPopup("replay_mc");
        ASSERT_FALSE(popupUp());
        EXPECT_EQ(stage->numChildren(), 1) << "only the game stands on the stage, visit " << visit;
    }
    playUntilWellDone([this] { return careRound(); }, 2);
    harness.advance(700);
    testsupport::expectEveryControlTakesPresses(
        *stage, kit::PropertyManager::getProperty(kit::WellDoneBase::PROPERTY_ID)->ui());
    leaveByHome("QK_010", 7);
}

TEST_F(LevelsPlayedThrough, ChainedStepsOnTheBaby) {
    enter("QK_004", 4);
    chainedSteps();
    EXPECT_FALSE(popupUp());
    tap("ChildMc", 1500);
    ASSERT_TRUE(popupUp());
    leaveByHome("QK_004", 4);
}

TEST_F(LevelsPlayedThrough, BabyStationsAndResultCards) {
    enter("QK_005", 5);
    stationsToTheThirdCard();
    carry("Btn_2", "linkMc");
    harness.advance(1400);
    EXPECT_FALSE(popupUp()) << "1500 ms after the third card";
    harness.advance(600);
    ASSERT_TRUE(popupUp());
    leaveByHome("QK_005", 5);
}

TEST_F(LevelsPlayedThrough, BabyStationsLeftByHomeWhileTheirEndIsPendingStayUnfinished) {
    enter("QK_005", 5);
    stationsToTheThirdCard();
    carry("Btn_2", "linkMc");
    harness.advance(500);
    tap("HomeBtn", 3000);
    EXPECT_FALSE(popupUp());
    EXPECT_FALSE(kit::IO::readData("level5_completed").isBool());
    EXPECT_EQ(game->currentLevel(), nullptr);
    EXPECT_EQ(game->uiStack()->length(), 2) << "back on the level select";
}

TEST_F(LevelsPlayedThrough, CatCareAndTheThreeRoomSpots) {
    enter("QK_001", 1);
    catAndRoom();
    ASSERT_TRUE(popupUp());
    leaveByHome("QK_001", 1);
}

TEST_F(LevelsPlayedThrough, DressUpWithTabs) {
    enter("QK_006", 6);
    dressAndPhotograph("QK_006", {"h3", "btn_1", "t8", "btn_3", "s5"});
    ASSERT_TRUE(popupUp());
    leaveByHome("QK_006", 6);
}

TEST_F(LevelsPlayedThrough, DressUpOnAGrid) {
    enter("QK_011", 8);
    dressAndPhotograph("QK_011", GRID_DRESSING);
    ASSERT_TRUE(popupUp());
    leaveByHome("QK_011", 8);
}

class LevelsLeftPartWay;
struct PartWay {
    const char* name;
    const char* file;
    int number;
    void (LevelsLeftPartWay::*leave)();
    void (LevelsLeftPartWay::*finish)();
};

void PrintTo(const PartWay& way, std::ostream* out) { *out << way.name; }

class LevelsLeftPartWay : public LevelsPlayedThrough, public testing::WithParamInterface<PartWay> {
public:
    void catHalfCleaned() { clean({{"tool_1$$0$$1", "dirty_1_1"}, {"tool_1$$0$$1", "dirty_1_2$1"}, {"tool_2", "dirty_2_1"}}); }
    void bedGivenUpHalfDoneAfterTheTank() {
        cleanTheCat();
        roomSpot(2);
        tapPart("cw_1", 700);
        for (int n = 1; n <= 3; ++n) clean("tool_" + std::to_string(n), "dirty_" + std::to_string(n) + "_1");
    }
    void tankOpenedAndLeft() {
        cleanTheCat();
        tapPart("cw_2", 700);
    }
    void photoScreenLeftOpen() { tapPart("SavaBtn", 400); }
    void onTheLastTab() { tapPart("btn_3", 1000); }

    void finishTheCatLevel() { catAndRoomFromAnyState(); }
    void finishTheTabs() { dressAndPhotographFromAnyState("QK_006", TABS_DRESSING); }
    void finishTheGrid() { dressAndPhotographFromAnyState("QK_011", GRID_DRESSING); }
};

// Wherever a player leaves a level, the script that plays it from any state (the one the random
// player runs after its noise) still finishes it: a panel given up opens afresh at the next tap
// on its spot, and a photo screen left open closes into the level's end.
TEST_P(LevelsLeftPartWay, AreStillFinishedFromWhereTheyStand) {
    const PartWay& way = GetParam();
    enter(way.file, way.number);
    (this->*way.leave)();
    harness.advance(3000);
    (this->*way.finish)();
    ASSERT_TRUE(popupUp());
    leaveByHome(way.file, way.number);
}

// And from where they stand a player finds the way back to the level select (the random player
// goes back so before it plays a level's script from a fresh visit): a photo screen left open
// covers Home, and is closed into the level's end first.
TEST_P(LevelsLeftPartWay, AreLeftForTheLevelSelectFromWhereTheyStand) {
    const PartWay& way = GetParam();
    enter(way.file, way.number);
    (this->*way.leave)();
    harness.advance(3000);
    leaveForTheLevelSelect();
    EXPECT_EQ(game->currentLevel(), nullptr);
    EXPECT_EQ(game->uiStack()->length(), 2) << "back on the level select";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LevelsLeftPartWay,
    testing::Values(
        PartWay{"CatHalfCleaned", "QK_001", 1, &LevelsLeftPartWay::catHalfCleaned, &LevelsLeftPartWay::finishTheCatLevel},
        PartWay{"BedGivenUpHalfDone", "QK_001", 1, &LevelsLeftPartWay::bedGivenUpHalfDoneAfterTheTank,
                &LevelsLeftPartWay::finishTheCatLevel},
        PartWay{"TankOpenedAndLeft", "QK_001", 1, &LevelsLeftPartWay::tankOpenedAndLeft,
                &LevelsLeftPartWay::finishTheCatLevel},
        PartWay{"TabsOnTheLastTab", "QK_006", 6, &LevelsLeftPartWay::onTheLastTab, &LevelsLeftPartWay::finishTheTabs},
        PartWay{"TabsPhotoLeftOpen", "QK_006", 6, &LevelsLeftPartWay::photoScreenLeftOpen, &LevelsLeftPartWay::finishTheTabs},
        PartWay{"GridPhotoLeftOpen", "QK_011", 8, &LevelsLeftPartWay::photoScreenLeftOpen, &LevelsLeftPartWay::finishTheGrid}),
    [](const auto& info) { return std::string(info.param.name); });

class JuiceBarLeftAfterSteps : public LevelsPlayedThrough, public testing::WithParamInterface<int> {};

// The bar never ends; left after any number of a serving's steps (all six: the next customer
// comes), it is still served to the end of a serving from where it stands.
TEST_P(JuiceBarLeftAfterSteps, IsStillServedToTheEndOfAServing) {
    enter("QK_012", 9);
    harness.advance(1500);
    for (int step = 0; step < GetParam(); ++step) servingStep(step);
    EXPECT_EQ(serveFromAnyStep(), 1);
    EXPECT_FALSE(popupUp());
    tap("HomeBtn", 1000);
    EXPECT_EQ(game->currentLevel(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Steps, JuiceBarLeftAfterSteps, testing::Range(0, gametest::SERVING_STEPS + 1));

struct DeviceCase {
    const char* name;
    const char* os;
    bool iOS;
};

class WellDoneStoreLink : public LevelsPlayedThrough, public testing::WithParamInterface<DeviceCase> {
protected:
    // The tracking messages of the popup's store button.
    std::vector<rt::Value> storeTaps() const {
        std::vector<rt::Value> taps;
        for (const auto& m : host.received)
            if (m.name == "LUMIVO_GOOGLE_ANALYTICS" &&
                m.argument.asRecord().find("key")->asText() == kit::WellDwon::STORE_TRACKING_KEY)
                taps.push_back(m.argument);
        return taps;
    }
};

// The popup's store button opens another app's store page for the device, tracks the tap with
// no data and not for the host's own kit, and leaves the popup open.
TEST_P(WellDoneStoreLink, OpensTheDevicesStorePageAndTracksTheTap) {
    settings.device.os = GetParam().os;
    host.install();
    enter("QK_011", 8);
    dressAndPhotograph("QK_011", {"a1"});
    ASSERT_TRUE(popupUp());
    tapOnPopup(kit::WellDwon::STORE_BUTTON);
    EXPECT_EQ(opened(), std::vector<std::string>{GetParam().iOS ? kit::GameConfig::BOX_LINK_IOS
                                                                : kit::GameConfig::BOX_LINK_OTHER});
    auto taps = storeTaps();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_TRUE(taps[0].asRecord().find("data")->isNone());
    EXPECT_FALSE(taps[0].asRecord().find("toHXKit")->asBool());
    EXPECT_TRUE(popupUp()) << "the store page is no answer to the popup";
    leaveByHome("QK_011", 8);
}

INSTANTIATE_TEST_SUITE_P(Devices, WellDoneStoreLink,
                         testing::Values(DeviceCase{"android", "Android 13", false},
                                         DeviceCase{"iPad", "iPhone OS 9.3 iPad4,1", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

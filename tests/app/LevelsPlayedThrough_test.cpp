// The real levels played to the end inside the real game, by their scripts, up to the well-done
// popup, then home. The screens met on the way are left in the build's output as
// played_<file>_<moment>.png.
#include <gtest/gtest.h>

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

}  // namespace

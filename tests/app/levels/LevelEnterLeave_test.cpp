// Every level of the build entered from the real game's level select, played a few seconds and
// left by its Home button, many times over: each time the level shows with its music, and each
// time the game is back on the level select with the level's file unmapped.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/levels/LevelTour.h"

namespace {

constexpr int CYCLES = 20;

class LevelEnterLeave : public leveltour::LevelTour {
protected:
    void cycle() {
        enter();
        auto shownLevel = level();
        ASSERT_NE(shownLevel, nullptr) << button() << " did not bring " << file << " on screen";
        EXPECT_EQ(shownLevel->stage(), stage);
        EXPECT_TRUE(shown(*shownLevel)) << "hidden under the game";
        rt::Point origin = shownLevel->localToGlobal({0, 0});
        EXPECT_NEAR(origin.x, 0, 0.5) << "the slide has not passed";
        EXPECT_NEAR(origin.y, 0, 0.5);
        std::string id = shownLevel->levelID();
        EXPECT_TRUE(musicSounds(id)) << id << "'s music does not play";
        shownLevel.reset();

        harness.advance(leveltour::PLAY_MS);
        ASSERT_NE(level(), nullptr) << "the level went away by itself";
        EXPECT_TRUE(musicSounds(id)) << id << "'s music stopped while it plays";

        ASSERT_NO_FATAL_FAILURE(leaveByHome());
        EXPECT_EQ(game->currentLevel(), nullptr) << "Home did not leave the level";
        EXPECT_EQ(game->uiStack()->length(), 2) << "not back on the level select";
        EXPECT_TRUE(shown(*harness.pointer().find(button())));
        EXPECT_FALSE(musicSounds(id)) << id << "'s music goes on after it";
        EXPECT_FALSE(mapped()) << file << " is still mapped after the level has gone";
    }
};

TEST_P(LevelEnterLeave, EntersShowingTheLevelWithItsMusicAndHomeUnloadsItEveryTime) {
    for (int i = 1; i <= CYCLES; ++i) {
        SCOPED_TRACE("cycle " + std::to_string(i));
        ASSERT_NO_FATAL_FAILURE(cycle());
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelEnterLeave, testing::ValuesIn(leveltour::builtLevels()), leveltour::fileName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelEnterLeave);

}  // namespace

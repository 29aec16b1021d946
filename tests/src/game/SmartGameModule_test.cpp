/*
 * Drives a host that lays a smart game over a playing level. Test modules obey commands sent to
 * them by name: the level asks for a game, the game arrives, reports wins or losses and exits. The
 * tests then read what the level recorded, the height of the host's UI stack, the tracked events
 * and the toasts. A second fixture switches debug on, where requests are answered without showing
 * a game.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ModuleHostFixture.h"
#include "src/utils/GameUtils.h"

namespace {

class SmartGameModuleTest : public ModuleHostFixture {
protected:
    void SetUp() override {
        ModuleHostFixture::SetUp();
        play("level1");
    }

    // Level A asks for the smart game, which arrives, reports and exits.
    void runSmartGame(const std::vector<std::string>& reports) {
        command(LEVEL_A, levelfixture::ASK_SMART_GAME);
        arrive();
        finishSlides();
        for (const auto& r : reports) command(GAME, r);
        command(GAME, levelfixture::EXIT);
        finishSlides();
    }

    // The record keeps growing through a test, so tests compare the whole history of answers, not
    // just the newest one.
    const std::vector<bool>& results() { return record(LEVEL_A).smartGameResults; }
};

TEST_F(SmartGameModuleTest, RunsOverTheLevelAndTellsItTheLastReportOnce) {
    struct Case {
        std::vector<std::string> reports;
        bool won;
    };
    const Case cases[] = {
        {{levelfixture::WIN}, true},
        {{}, false},  // left without a report, after a won run
        {{levelfixture::WIN, levelfixture::LOSE}, false},
        {{levelfixture::LOSE, levelfixture::WIN}, true},
    };
    // All four runs share one host and one level, so the expected list grows with them: after the
    // third run it is true, false, false. A repeated answer, or a win carried over into the run
    // without a report, would break the match.
    std::vector<bool> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.reports));
        runSmartGame(c.reports);
        expected.push_back(c.won);
        EXPECT_EQ(results(), expected);
        EXPECT_EQ(host->currentSmartGame(), nullptr);
        EXPECT_EQ(host->uiStack()->length(), 2);
        // The stack is already back to two at this point, but the game's library is looked for
        // only after the turns are closed.
        closeTurns();
        EXPECT_FALSE(mapped("HostSmartGame"));
        EXPECT_TRUE(host->currentLevel()->content()->stage()) << "the level is back";
    }
    // Four runs make four games and dispose of four: none is reused or left behind.
    EXPECT_EQ(record(GAME).made, 4);
    EXPECT_EQ(record(GAME).disposes, 4);
}

TEST_F(SmartGameModuleTest, EachReportIsTrackedWithTheLevelsAction) {
    command(LEVEL_A, levelfixture::ASK_SMART_GAME);
    arrive();
    wait(1500);
    command(GAME, levelfixture::WIN);
    wait(1000);
    command(GAME, levelfixture::LOSE);
    // Time counts on from the game's start and is not restarted by a report: 1500, then 1500 +
    // 1000 = 2500. The game never exits here, so tracking does not wait for the exit.
    auto expect = [](std::int64_t ms, bool won) {
        return rt::record({{"id", GAME},
                           {"value", kit::GameUtils::formatTrackTime(ms)},
                           {"action", levelfixture::ACTION_ID},
                           {"result", won}});
    };
    EXPECT_EQ(tracked(), (std::vector<rt::Value>{expect(1500, true), expect(2500, false)}));
}

TEST_F(SmartGameModuleTest, TheLevelRunsOnCoveredUnderTheSmartGame) {
    command(LEVEL_A, levelfixture::ASK_SMART_GAME);
    // The third place on the stack is taken at the request, before the game has arrived.
    EXPECT_EQ(host->uiStack()->length(), 3);
    arrive();
    finishSlides();
    int frames = record(LEVEL_A).frames;
    wait(500);
    EXPECT_GT(record(LEVEL_A).frames, frames);
    EXPECT_GT(record(GAME).frames, 0);
    try {
        // A second game is refused while the first is still there, and the refusal must leave the
        // stack as it was.
        host->enterSmartGame(GAME);
        ADD_FAILURE() << "a second smart game was entered";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), std::string("当前小游戏还未移除：") + GAME);
    }
    EXPECT_EQ(host->uiStack()->length(), 3);
}

TEST_F(SmartGameModuleTest, AnUnknownSmartGameGetsAToastAndNoAnswer) {
    command(LEVEL_A, levelfixture::ASK_MISSING_SMART_GAME);
    finishSlides();
    EXPECT_EQ(toasts(), std::vector<std::string>{std::string("未找到小游戏:") + levelfixture::MISSING_SMART_GAME_ID});
    EXPECT_TRUE(results().empty());
    EXPECT_EQ(host->currentSmartGame(), nullptr);
    EXPECT_EQ(host->uiStack()->length(), 2);
}

// The answer belongs to the level's code: a level gone before its smart game ends hears nothing.
TEST_F(SmartGameModuleTest, NoAnswerReachesALevelThatIsGone) {
    command(LEVEL_A, levelfixture::ASK_SMART_GAME);
    arrive();
    auto level = host->currentLevel();
    level->dispose();
    closeTurns();
    EXPECT_FALSE(mapped("HostLevel_A"));
    // The game outlives its level here and can still report and exit. The host must clear it as
    // usual, with nobody to answer.
    command(GAME, levelfixture::WIN);
    command(GAME, levelfixture::EXIT);
    finishSlides();
    EXPECT_EQ(host->currentSmartGame(), nullptr);
    EXPECT_TRUE(results().empty());
}

class DebugSmartGameTest : public SmartGameModuleTest {
protected:
    bool debug() const override { return true; }
};

// Nothing arrives and no slide is finished here, so both answers must come within the commands
// themselves. Even the missing game counts as won and raises no toast.
TEST_F(DebugSmartGameTest, EverySmartGameIsWonAtOnceAndNothingIsShown) {
    command(LEVEL_A, levelfixture::ASK_SMART_GAME);
    command(LEVEL_A, levelfixture::ASK_MISSING_SMART_GAME);
    EXPECT_EQ(results(), (std::vector<bool>{true, true}));
    EXPECT_EQ(host->currentSmartGame(), nullptr);
    EXPECT_EQ(host->uiStack()->length(), 2);
    EXPECT_TRUE(toasts().empty());
}

}  // namespace

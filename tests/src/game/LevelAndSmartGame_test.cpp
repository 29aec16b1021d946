/*
 * Follows a smart game request from a level to its parent. Directly on the stage the level reports
 * a win itself; under an ISmartGameEntry the request is handed over and the answer is left to the
 * holder; under a plain parent, or none, no answer comes. The remaining tests cover the level's id
 * and the start event of a SmartGameBase.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Stage.h"
#include "src/game/GameEvent.h"
#include "src/game/ISmartGameEntry.h"
#include "src/game/LevelBase.h"
#include "src/game/SmartGameBase.h"

namespace {

using kit::LevelBase;

// A level holder that runs smart games: it writes down what it was asked and keeps the callback.
class SmartGameHolder : public rt::Sprite, public kit::ISmartGameEntry {
public:
    void __enterSmartGame__(const std::string& gameID, ResultCallback callback,
                            std::optional<std::string> actionID) override {
        // A missing action is written as "-", which keeps it apart from the actions passed in
        // these tests.
        asked.push_back(gameID + " " + actionID.value_or("-"));
        // Held without being called, so a result seen in a test can only have come from the level
        // itself.
        kept = std::move(callback);
    }
    std::vector<std::string> asked;
    ResultCallback kept;
};

class EnterSmartGameTest : public ::testing::Test {
protected:
    std::shared_ptr<rt::Stage> stage = rt::Stage::create(512, 375);
    std::shared_ptr<LevelBase> level = std::make_shared<LevelBase>("QK003");
    std::vector<bool> results;
    // Adds one entry per call, so a repeated answer would show as well as a wrong one. It captures
    // the fixture and must not be called after the test has ended.
    kit::ISmartGameEntry::ResultCallback record = [this](bool won) { results.push_back(won); };
};

TEST_F(EnterSmartGameTest, LevelRunningOnItsOwnWinsAtOnce) {
    stage->addChild(level);
    level->enterSmartGame("puzzle", record);
    EXPECT_EQ(results, std::vector<bool>{true});
    level->enterSmartGame("puzzle");  // without a callback: nothing to tell
}

TEST_F(EnterSmartGameTest, HolderIsAskedWithIdCallbackAndAction) {
    auto holder = std::make_shared<SmartGameHolder>();
    holder->addChild(level);
    stage->addChild(holder);
    level->enterSmartGame("puzzle", record, "after_bath");
    level->enterSmartGame("memory");
    EXPECT_EQ(holder->asked, (std::vector<std::string>{"puzzle after_bath", "memory -"}));
    EXPECT_EQ(results, std::vector<bool>{});
}

TEST_F(EnterSmartGameTest, ParentThatRunsNoSmartGamesNeverCallsBack) {
    auto plain = rt::Sprite::create();
    plain->addChild(level);
    stage->addChild(plain);
    level->enterSmartGame("puzzle", record);
    auto orphan = std::make_shared<LevelBase>("QK002");
    orphan->enterSmartGame("puzzle", record);
    EXPECT_EQ(results, std::vector<bool>{});
}

TEST(LevelBaseTest, LevelIdIsTheModuleId) {
    LevelBase level("QK010");
    EXPECT_EQ(level.levelID(), "QK010");
    EXPECT_EQ(level.moduleID(), std::optional<std::string>("QK010"));
}

TEST(SmartGameBaseTest, AnnouncesItsStartOnlyAtTheFirstAddition) {
    auto stage = rt::Stage::create(512, 375);
    auto game = std::make_shared<kit::SmartGameBase>("puzzle");
    EXPECT_EQ(game->miniGameID(), "puzzle");
    auto holder = rt::Sprite::create();
    holder->addChild(game);
    int starts = 0;
    holder->addEventListener(kit::GameEvent::SMART_GAME_START, [&](rt::Event& e) {
        EXPECT_NE(dynamic_cast<kit::GameEvent*>(&e), nullptr);
        ++starts;
    });
    // The game stays in the holder and reaches the stage three times through it; only the first
    // arrival may raise starts.
    for (int i = 0; i < 3; ++i) {
        stage->addChild(holder);
        stage->removeChild(holder);
    }
    EXPECT_EQ(starts, 1);
}

}  // namespace

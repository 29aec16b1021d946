/*
 * Drives a TestHost through whole trips between level select, levels and smart games, and checks
 * the current modules, the page stack, the holders' content and whether a level's file is still
 * mapped. The tests make a level act through command() and read what happened to it from record().
 * Order matters when a level is left: the slide finishes first, then the holder's content is gone,
 * and closeTurns() comes before the check that the file is unmapped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "ModuleHostFixture.h"
#include "src/game/GameEvent.h"
#include "src/utils/GameUtils.h"
#include "tests/support/ContainedErrors.h"

namespace {

using kit::LevelModule;
using kit::SmartGameModule;

// Fails when the step returns normally or the message differs. An exception of another type is not
// caught here and goes on to the test framework.
void expectLogicError(const std::function<void()>& step, const std::string& message) {
    try {
        step();
        ADD_FAILURE() << "expected \"" << message << "\"";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

using Errors = std::vector<testsupport::ContainedError>;

// What the fixture level with throwOnLeave raises as it goes, and no toast.
Errors throwsAsItGoes() {
    // Two entries for one departure: the error on leaving the stage must not keep dispose from
    // being called, and that throws as well.
    return {{"swfs/HostLevel_A", "level fails leaving the stage"}, {"swfs/HostLevel_A", "level fails in dispose"}};
}

class MainBaseTest : public ModuleHostFixture {};

TEST_F(MainBaseTest, MistakesThrowTheirMessageAndChangeNothing) {
    struct Case {
        const char* what;
        std::function<void(TestHost&)> step;
        std::string message;
    };
    const Case cases[] = {
        {"second level1", [](TestHost& h) { h.addLevel(std::make_shared<LevelModule>("level1", "Other")); },
         "请勿添加相同关卡ID的关卡模块:level1"},
        {"second smart game", [](TestHost& h) { h.addSmartGame(std::make_shared<SmartGameModule>(GAME, "Other")); },
         std::string("请勿添加相同小游戏ID的小游戏模块:") + GAME},
        {"unknown level", [](TestHost& h) { h.enterLevel("level9"); }, "无法找到关卡:level9"},
        {"unknown smart game", [](TestHost& h) { h.enterSmartGame("MQ404"); }, "无法找到小游戏:MQ404"},
        {"next without a level", [](TestHost& h) { h.nextLevel(); }, "必须在一个关卡内才能进入下一个关卡！"},
    };
    // The cases share one host, so a change left behind by one would also show in the checks of
    // the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectLogicError([&] { c.step(*host); }, c.message);
        EXPECT_EQ(host->uiStack()->length(), 1);
        EXPECT_EQ(host->currentLevel(), nullptr);
        EXPECT_EQ(host->currentSmartGame(), nullptr);
    }
    // The first registration stays: the refused duplicates carried the name "Other".
    EXPECT_EQ(host->getLevel("level1")->swfName(), "HostLevel_A");
    EXPECT_EQ(host->getSmartGame(GAME)->swfName(), "HostSmartGame");
}

TEST_F(MainBaseTest, EnteringWhileALevelIsCurrentThrowsAndTheStackStays) {
    play("level1");
    expectLogicError([&] { host->enterLevel("level2"); }, "当前关卡还未移除：level1");
    // Level select and level1: the refused level2 added no page and, as its record shows, was not
    // loaded.
    EXPECT_EQ(host->uiStack()->length(), 2);
    EXPECT_EQ(host->currentLevel(), host->getLevel("level1"));
    EXPECT_EQ(record(LEVEL_B).made, 0);
}

TEST_F(MainBaseTest, LeavingTheLevelDisposesItAtTheEndOfTheSlideAndUnloadsItsFile) {
    struct Case {
        const char* how;
        std::function<void(TestHost&)> leave;
    };
    const Case cases[] = {
        {"exitLevel", [](TestHost& h) { h.exitLevel(); }},
        {"quit", [](TestHost& h) { h.currentLevel()->quit(); }},
        {"the level quits", [](TestHost&) { command(LEVEL_A, levelfixture::QUIT); }},
        {"the level completes", [](TestHost&) { command(LEVEL_A, levelfixture::COMPLETE); }},
        {"a level that throws as it goes",
         [](TestHost& h) {
             record(LEVEL_A).throwOnLeave = true;
             h.exitLevel();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // The rounds share one set of records, so the counts have to start afresh for disposes to
        // be 1 in each.
        levelfixture::clearRecords();
        play("level1");
        auto holder = host->currentLevel();
        c.leave(*host);
        // Covers only part of the slide: disposing now would empty a page that is still in view.
        rt::Scheduler::instance().advanceFrames(12);
        EXPECT_EQ(host->currentLevel(), holder) << "still current while it slides away";
        EXPECT_NE(holder->content(), nullptr);
        finishSlides();
        EXPECT_EQ(host->currentLevel(), nullptr);
        EXPECT_EQ(holder->content(), nullptr);
        EXPECT_EQ(record(LEVEL_A).disposes, 1);
        EXPECT_EQ(holder->listenerCount(kit::GameEvent::LEVEL_START), 0u);
        EXPECT_EQ(host->uiStack()->length(), 1);
        EXPECT_EQ(holder->stage(), nullptr) << "its page has left";
        closeTurns();
        EXPECT_FALSE(mapped("HostLevel_A"));
        // A timer that outlived the level would call into an unmapped file; the count standing
        // still for a second shows that none kept ticking.
        int ticks = record(LEVEL_A).ticks;
        wait(1000);
        EXPECT_EQ(record(LEVEL_A).ticks, ticks);
        EXPECT_EQ(testsupport::takeContainedErrors(), record(LEVEL_A).throwOnLeave ? throwsAsItGoes() : Errors{})
            << "contained, not silent";
    }
}

TEST_F(MainBaseTest, LeavingWithNothingCurrentDoesNothing) {
    host->exitLevel();
    host->exitSmartGame();
    finishSlides();
    EXPECT_EQ(host->uiStack()->length(), 1);
    EXPECT_EQ(levelSelect->parent()->parent(), host);
}

TEST_F(MainBaseTest, TheLastLevelIsKnownAndHasNoNext) {
    EXPECT_FALSE(host->isLastLevel()) << "levels registered, none current";
    play("level1");
    EXPECT_FALSE(host->isLastLevel());
    host->exitLevel();
    finishSlides();
    play("level2");
    EXPECT_TRUE(host->isLastLevel());
    // On the last level a step onwards is ignored, whereas without a current level the same call
    // throws.
    host->nextLevel();
    EXPECT_EQ(host->currentLevel(), host->getLevel("level2"));
    EXPECT_EQ(host->preLevel, nullptr);
    EXPECT_EQ(host->uiStack()->length(), 2);
    EXPECT_TRUE(TestHost().isLastLevel()) << "nothing registered";
}

// The moment the new level's start reaches the host, as seen by a listener before the host's.
struct StartSeen {
    bool oldLevelRan = false;
    bool oldLevelOnStage = false;
    int stackLength = 0;
};

TEST_F(MainBaseTest, NextLevelKeepsTheFinishedOneAliveUntilTheNewOneStarts) {
    play("level1");
    auto finished = host->getLevel("level1");
    auto next = host->getLevel("level2");
    StartSeen seen;
    // The host's own reaction to the start removes the finished level, so the state has to be
    // recorded ahead of it.
    next->addEventListener(
        kit::GameEvent::LEVEL_START,
        [&](rt::Event&) {
            seen.oldLevelOnStage = finished->content() && finished->content()->stage();
            seen.stackLength = host->uiStack()->length();
        },
        rt::EventDispatcher::MAX_PRIORITY);

    command(LEVEL_A, levelfixture::NEXT);
    EXPECT_EQ(host->currentLevel(), next);
    // The finished level moves to preLevel at once, before the new one has loaded anything.
    EXPECT_EQ(host->preLevel, finished);
    finishSlides();
    // Read after the slide, so the growth shows that the level keeps running even when it is fully
    // covered.
    int frames = record(LEVEL_A).frames;
    wait(200);
    EXPECT_GT(record(LEVEL_A).frames, frames) << "the covered level still runs";
    EXPECT_TRUE(mapped("HostLevel_A"));

    wait(kit::LoaderModule::LOAD_DELAY_MS);
    nextTurn();
    EXPECT_TRUE(seen.oldLevelOnStage);
    // Level select, the finished level and the new one: the finished level's page goes only after
    // this moment.
    EXPECT_EQ(seen.stackLength, 3);
    EXPECT_EQ(host->uiStack()->length(), 2) << "level select and the new level";
    EXPECT_EQ(host->preLevel, nullptr);
    EXPECT_EQ(finished->content(), nullptr);
    EXPECT_EQ(record(LEVEL_A).disposes, 1);
    EXPECT_EQ(finished->listenerCount(kit::GameEvent::NEXT_LEVEL), 0u);
    closeTurns();
    EXPECT_FALSE(mapped("HostLevel_A"));
    EXPECT_TRUE(mapped("HostLevel_B"));

    host->exitLevel();
    finishSlides();
    EXPECT_EQ(host->uiStack()->length(), 1);
    EXPECT_TRUE(levelSelect->parent()->visible());
}

// The finished level sends its next once more while the level after it is still loading.
TEST_F(MainBaseTest, ASecondNextBeforeTheNewLevelStartsChangesNothing) {
    // Gives the second next somewhere to go. With level2 as the last level it would be ignored
    // anyway, and the test would prove nothing.
    host->addLevel(std::make_shared<kit::LevelModule>("level3", "HostLevel_Missing"));
    play("level1");
    command(LEVEL_A, levelfixture::NEXT);
    command(LEVEL_A, levelfixture::NEXT);
    EXPECT_EQ(host->currentLevel(), host->getLevel("level2"));
    EXPECT_EQ(host->preLevel, host->getLevel("level1"));
    arrive();
    finishSlides();
    EXPECT_EQ(record(LEVEL_A).disposes, 1);
    EXPECT_EQ(record(LEVEL_B).arrivals, 1);
    EXPECT_EQ(host->uiStack()->length(), 2);
    closeTurns();
    EXPECT_FALSE(mapped("HostLevel_A"));
}

TEST_F(MainBaseTest, NoNextLevelDuringASmartGame) {
    play("level1");
    // No arrive() follows: asking is enough for the smart game to block the next level, without
    // waiting for its file.
    command(LEVEL_A, levelfixture::ASK_SMART_GAME);
    expectLogicError([&] { host->nextLevel(); }, "在进行小游戏时不能进入下一关！");
    EXPECT_EQ(host->currentLevel(), host->getLevel("level1"));
    EXPECT_EQ(host->preLevel, nullptr);
}

TEST_F(MainBaseTest, ResetShowsTheLoadingScreenForASecondAndCountsFromTheFreshRoot) {
    play("level1");
    auto holder = host->currentLevel();
    // Its life token: a weak pointer to the root itself would outlive the code of its control block.
    std::weak_ptr<void> first = holder->content()->lifeToken();
    int starts = 0;
    holder->addEventListener(kit::GameEvent::LEVEL_START, [&](rt::Event&) { ++starts; });
    // These five seconds belong to the first root. If they still counted, the time tracked below
    // would be at least 66000 ms instead of 61000.
    wait(5000);

    command(LEVEL_A, levelfixture::RESET);
    EXPECT_EQ(holder->content(), nullptr);
    EXPECT_EQ(record(LEVEL_A).departures, 1);
    EXPECT_EQ(holder->numChildren(), 2) << "the loading background and spinner";
    // One millisecond before the delay ends the old root is gone and no new one exists, so made is
    // still 1; the last millisecond lets the load bring it to 2.
    wait(kit::LoaderModule::LOAD_DELAY_MS - 1);
    EXPECT_EQ(holder->content(), nullptr);
    EXPECT_EQ(record(LEVEL_A).made, 1);
    wait(1);
    nextTurn();
    ASSERT_NE(holder->content(), nullptr);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(record(LEVEL_A).made, 2);
    // The listener was added after the first start, so this one is the fresh root's.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(holder->numChildren(), 1);

    wait(61000);
    command(LEVEL_A, levelfixture::COMPLETE);
    ASSERT_EQ(tracked().size(), 1u);
    EXPECT_EQ(tracked()[0], rt::record({{"id", LEVEL_A}, {"value", kit::GameUtils::formatTrackTime(61000)}}));
    EXPECT_EQ(host->uiStack()->length(), 1) << "the page did not move on reset; complete pops it";
}

TEST_F(MainBaseTest, CompletionIsTrackedBeforeTheHoldersListenersHearIt) {
    play("level1");
    auto holder = host->currentLevel();
    std::vector<std::string> order;
    holder->addEventListener(
        kit::GameEvent::LEVEL_COMPLETE,
        [&](rt::Event& e) {
            order.push_back("main flow, tracked " + std::to_string(tracked().size()));
            // Keeps the event from the host's handler, which would otherwise take the level away;
            // the tracking has to have happened by then.
            e.stopImmediatePropagation();
        },
        rt::EventDispatcher::MAX_PRIORITY);
    wait(2500);
    command(LEVEL_A, levelfixture::COMPLETE);
    EXPECT_EQ(order, std::vector<std::string>{"main flow, tracked 1"});
    // 2500 ms come out as "3s": the half second is rounded up, not cut off.
    EXPECT_EQ(tracked(), std::vector<rt::Value>{rt::record({{"id", LEVEL_A}, {"value", "3s"}})});
    finishSlides();
    EXPECT_EQ(host->currentLevel(), holder) << "stopped before the host's handler";
}

// Home, again and again: the page passed on the way home leaves the root container as well.
TEST_F(MainBaseTest, GoingHomePopsTwoPagesAndDisposesTheLevel) {
    // Three trips, because a page left behind in the host would add up from one to the next.
    for (int trip = 1; trip <= 3; ++trip) {
        SCOPED_TRACE(trip);
        auto start = rt::Sprite::create();
        host->push(start);
        finishSlides();
        play("level1");
        // Level select, start and level1. Going home takes off two, 3 - 2 = 1, where a plain exit
        // would stop at start.
        ASSERT_EQ(host->uiStack()->length(), 3);
        host->currentLevel()->content()->dispatchEvent(kit::GameEvent(kit::GameEvent::LEVEL_GO_HOME));
        finishSlides();
        EXPECT_EQ(host->uiStack()->length(), 1);
        EXPECT_EQ(host->currentLevel(), nullptr);
        EXPECT_EQ(host->numChildren(), 1) << "only the page reached";
        EXPECT_EQ(start->stage(), nullptr);
        EXPECT_TRUE(levelSelect->parent()->visible());
        closeTurns();
        EXPECT_FALSE(mapped("HostLevel_A"));
    }
}

// However long the run, the root container holds the level select's page and the level played.
TEST_F(MainBaseTest, StepsToTheNextLevelPileUpNoPages) {
    constexpr int STEPS = 20;
    // Adds level3 to level21, so each of the 20 steps has a level to go to. Odd numbers use the A
    // file and even ones the B file, so neighbours differ and an odd step is sent from A.
    for (int n = 3; n <= STEPS + 1; ++n)
        host->addLevel(std::make_shared<LevelModule>("level" + std::to_string(n), n % 2 ? "HostLevel_A" : "HostLevel_B"));
    play("level1");
    for (int step = 1; step <= STEPS; ++step) {
        SCOPED_TRACE(step);
        auto finished = host->currentLevel();
        command(step % 2 ? LEVEL_A : LEVEL_B, levelfixture::NEXT);
        arrive();
        finishSlides();
        closeTurns();
        ASSERT_EQ(host->currentLevel(), host->getLevel("level" + std::to_string(step + 1)));
        // One page left behind per step would make this 22 after the last step.
        EXPECT_EQ(host->numChildren(), 2);
        EXPECT_EQ(host->uiStack()->length(), 2);
        EXPECT_EQ(finished->stage(), nullptr) << "the finished level's page has gone";
        EXPECT_EQ(finished->content(), nullptr);
    }
    host->exitLevel();
    finishSlides();
    EXPECT_EQ(host->numChildren(), 1);
    EXPECT_TRUE(levelSelect->parent()->visible());
}


// A level left once is left once: what it is sent while it slides away (its code stands still,
// the program may still send on its behalf) changes nothing more.
TEST_F(MainBaseTest, WhatALeavingLevelIsSentChangesNothing) {
    struct Case {
        const char* first;  // the level's own report
        const char* then;   // sent on the level by the program
    };
    // The second event of each pair asks for something that would show if it were obeyed: another
    // page popped, level2 loaded, or level1 made again.
    const Case cases[] = {
        {levelfixture::QUIT, kit::GameEvent::LEVEL_QUIT},     {levelfixture::COMPLETE, kit::GameEvent::LEVEL_QUIT},
        {levelfixture::QUIT, kit::GameEvent::LEVEL_COMPLETE}, {levelfixture::QUIT, kit::GameEvent::NEXT_LEVEL},
        {levelfixture::QUIT, kit::GameEvent::LEVEL_RESET},    {levelfixture::QUIT, kit::GameEvent::LEVEL_GO_HOME},
    };
    // Stands between level select and the level, so a second pop would leave a length of 1 instead
    // of 2.
    auto below = rt::Sprite::create();
    host->push(below);
    finishSlides();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.then);
        levelfixture::clearRecords();
        play("level1");
        command(LEVEL_A, c.first);
        // Short enough to stay within the slide: the next line needs content(), which is gone once
        // the slide ends.
        wait(100);
        host->currentLevel()->content()->dispatchEvent(kit::GameEvent(c.then));
        finishSlides();
        EXPECT_EQ(host->uiStack()->length(), 2) << "back on the page below the level, not further";
        EXPECT_TRUE(below->parent()->visible());
        EXPECT_EQ(host->currentLevel(), nullptr);
        EXPECT_EQ(host->preLevel, nullptr);
        EXPECT_EQ(record(LEVEL_A).made, 1);
        EXPECT_EQ(record(LEVEL_A).disposes, 1);
        EXPECT_EQ(record(LEVEL_B).made, 0);
        // Gives a load started by the late event time to happen, so that its absence means
        // something.
        arrive();
        EXPECT_EQ(record(LEVEL_A).made, 1) << "no reset arrives late";
        closeTurns();
        EXPECT_FALSE(mapped("HostLevel_A"));
    }
}

// A page pushed while the level, or the smart game, slides away cuts the slide of the page below
// short, and with it the slide's callback: the level or smart game is disposed all the same.
TEST_F(MainBaseTest, APushWhileALevelOrSmartGameSlidesAwayStillDisposesIt) {
    play("level1");
    host->exitLevel();
    // Partway through the slide, so the push meets it unfinished.
    wait(100);
    host->push(rt::Sprite::create());
    finishSlides();
    EXPECT_EQ(host->currentLevel(), nullptr);
    EXPECT_EQ(record(LEVEL_A).disposes, 1);
    closeTurns();
    EXPECT_FALSE(mapped("HostLevel_A"));
    host->pop();
    finishSlides();

    play("level1");
    // Being disposed through the cut slide must leave the holder fit to load its file again.
    ASSERT_NE(host->currentLevel()->content(), nullptr) << "entered again";
    command(LEVEL_A, levelfixture::ASK_SMART_GAME);
    arrive();
    finishSlides();
    host->exitSmartGame();
    wait(100);
    host->push(rt::Sprite::create());
    finishSlides();
    EXPECT_EQ(host->currentSmartGame(), nullptr);
    EXPECT_EQ(record(GAME).disposes, 1);
    // Leaving the smart game without a win still answers the level, once and with false.
    EXPECT_EQ(record(LEVEL_A).smartGameResults, std::vector<bool>{false});
    closeTurns();
    EXPECT_FALSE(mapped("HostSmartGame"));
    host->pop();
    finishSlides();
    command(LEVEL_A, levelfixture::ASK_SMART_GAME);
    arrive();
    // The records were not cleared in between, so the second visit brings the count to 2.
    EXPECT_EQ(record(GAME).arrivals, 2) << "entered again";
}

}  // namespace

/*
 * Runs the main flow with real start, level-select and well-done screens and follows it from the
 * ready signal to a finished level. Clicks by clip name move between screens, and the stepped
 * clock carries the transitions and the ready timer. The tests share process-wide state: once the
 * host test has installed its host, later tests in the same process run with it, so the test
 * without a host has to come first.
 */
#include "src/game/t/GameMainBase.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/core/Scheduler.h"
#include "src/MainLibrary.h"
#include "src/game/GameEvent.h"
#include "src/game/t/GameBaseEvent.h"
#include "src/game/t/GameConfigBase_internal.h"
#include "src/game/t/LevelsScene.h"
#include "src/game/t/StartScene.h"
#include "src/game/t/WellDwon.h"
#include "src/property/PropertyManager.h"
#include "tests/src/api/RecordingHost.h"
#include "tests/src/game/t/ShellScene.h"

namespace {

using kit::GameBaseEvent;

// The main flow over the game's own screens, counting its ready signal from its very start.
class FlowUnderTest : public kit::GameMainBase {
public:
    // init() is called on the finished object because a call from the base constructor would not
    // reach the override below.
    static std::shared_ptr<FlowUnderTest> create() {
        auto main = std::make_shared<FlowUnderTest>();
        main->registerAsMain();
        main->init();
        return main;
    }
    int ready = 0;

protected:
    void init() override {
        // Listening has to begin before GameMainBase::init(): with a host already waiting, the
        // signal has fired by the time create() returns, and a listener added later would miss it.
        addEventListener(GameBaseEvent::ALL_INITIALIZED, [this](rt::Event&) { ++ready; });
        startScene = kit::StartScene::create();
        levelsScene = kit::LevelsScene::create("ios", "other");
        wellDone = kit::WellDwon::create(kit::MainLibrary::library().createSprite("Assets_wellDone"), "ios", "other");
        GameMainBase::init();
    }
};

class GameMainBaseTest : public shelltest::ShellScene {
protected:
    void SetUp() override {
        ShellScene::SetUp();
        kit::GameConfigBase::LEVELS = {shelltest::level()};
        for (int i = 2; i <= 9; ++i) kit::GameConfigBase::LEVELS.push_back(shelltest::level(false));
    }
    void TearDown() override {
        // The main-game slot outlives a test, so it is emptied before the scene is taken down and
        // the next test cannot meet the old flow.
        kit::GameConfigBase_internal::setGameMain(nullptr);
        ShellScene::TearDown();
    }
};

// Runs first: the host slot is still empty in this process.
TEST_F(GameMainBaseTest, WithoutAHostTheGameIsReadyOnceAfterFifteenHundredMs) {
    auto main = FlowUnderTest::create();
    stage->addChild(main);
    // 1499 ms and then 1 ms pin the timer to exactly 1500 ms; the 5000 ms that follow show that it
    // does not repeat.
    rt::Scheduler::instance().advance(1499);
    EXPECT_EQ(main->ready, 0);
    rt::Scheduler::instance().advance(1);
    EXPECT_EQ(main->ready, 1);
    rt::Scheduler::instance().advance(5000);
    EXPECT_EQ(main->ready, 1);
}

TEST_F(GameMainBaseTest, AHostReadyBeforeStartUpMakesTheGameReadyAtOnceAndNeverAgain) {
    // The bridge, once found, is kept for the rest of the process, so the host lives as long.
    static testing_host::RecordingHost host;
    // The host is installed and 2000 ms pass before the flow exists, so the flow meets a host that
    // is already there.
    host.install();
    rt::Scheduler::instance().advance(2000);
    auto main = FlowUnderTest::create();
    // No time is advanced after create(), so the signal did not come from the 1500 ms timer. The
    // later 3000 ms would expose that timer if it were still running.
    EXPECT_EQ(main->ready, 1);
    rt::Scheduler::instance().advance(3000);
    EXPECT_EQ(main->ready, 1);
}

TEST_F(GameMainBaseTest, StartGoesToTheLevelSelectAndHomeBack) {
    auto main = FlowUnderTest::create();
    stage->addChild(main);
    EXPECT_EQ(main->uiStack()->length(), 1);
    pointer.clickOn("start_mc");
    // The stack grows to 2 because the start screen stays beneath the level select; going home
    // takes the upper one off again.
    rt::Scheduler::instance().advance(1000);
    EXPECT_EQ(main->uiStack()->length(), 2);
    pointer.clickOn("home_mc");
    rt::Scheduler::instance().advance(1000);
    EXPECT_EQ(main->uiStack()->length(), 1);
}

// The holder hears the level's end; the main flow's handler runs first and keeps it on screen.
TEST_F(GameMainBaseTest, AFinishedLevelIsStoredAndCoveredByTheWellDonePopup) {
    auto main = FlowUnderTest::create();
    stage->addChild(main);
    pointer.clickOn("start_mc");
    rt::Scheduler::instance().advance(1000);
    pointer.clickOn("level_1");
    ASSERT_NE(main->currentLevel(), nullptr);
    // Level numbers count from 1 here, matching the clip name level_1.
    EXPECT_EQ(main->currentLevelIndex(), 1);
    int hostHeard = 0;
    // Listens on the main flow itself, above the holder, to detect an event that gets past it.
    main->addEventListener(kit::GameEvent::LEVEL_COMPLETE, [&](rt::Event&) { ++hostHeard; });
    // The end of the level is sent by hand from the level object, so no play is needed. Level 1
    // must then be stored as completed while level 2 stays open.
    main->currentLevel()->dispatchEvent(kit::GameEvent(kit::GameEvent::LEVEL_COMPLETE));
    EXPECT_TRUE(main->checkLevelCompleted(1));
    EXPECT_FALSE(main->checkLevelCompleted(2));
    // The popup is looked up by its property id; a value there is taken as the sign that it has
    // opened.
    EXPECT_NE(kit::PropertyManager::getProperty(kit::WellDoneBase::PROPERTY_ID), nullptr);
    EXPECT_EQ(hostHeard, 0) << "the event is stopped at the holder";
    EXPECT_NE(main->currentLevel(), nullptr) << "the level stays under the popup";
}

}  // namespace

// A holder whose code fails, or whose file cannot be loaded, is taken away by the host: the toast
// is shown, the player is back on the page below the level, and the file is unloaded. The host
// goes on: the next entry works.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ModuleHostFixture.h"
#include "tests/support/ContainedErrors.h"

namespace {

using testsupport::ContainedError;

class ModuleFaultTest : public ModuleHostFixture {
protected:
    static std::string failed(const std::string& file) { return kit::LoaderModule::RUN_FAILED + file; }
    static std::string unloadable(const std::string& file) { return kit::LoaderModule::LOAD_FAILED + file; }
    static ContainedError errorOf(const std::string& file, const char* message) { return {"swfs/" + file, message}; }

    // Back on the level select, as if the level had never been entered.
    void expectBackOnTheLevelSelect() {
        EXPECT_EQ(host->currentLevel(), nullptr);
        EXPECT_EQ(host->currentSmartGame(), nullptr);
        EXPECT_EQ(host->preLevel, nullptr);
        EXPECT_EQ(host->uiStack()->length(), 1);
        EXPECT_EQ(host->numChildren(), 1) << "no page left covered";
        EXPECT_TRUE(levelSelect->parent()->visible());
        EXPECT_DOUBLE_EQ(levelSelect->parent()->x(), 0);
    }
    // Level 1, with the smart game it asked for over it.
    void playUnderTheSmartGame() {
        play("level1");
        command(LEVEL_A, levelfixture::ASK_SMART_GAME);
        arrive();
        finishSlides();
    }
    // The host goes on: a level entered now plays.
    void expectTheHostGoesOn() {
        play("level2");
        ASSERT_NE(host->currentLevel(), nullptr);
        EXPECT_NE(host->currentLevel()->content(), nullptr);
    }
};

struct Failure {
    const char* where;
    const char* command;
    double thenMs;  // until the failing code runs
    const char* message;
};

const Failure FAILURES[] = {
    {"in a handler", levelfixture::FAIL, 0, levelfixture::HANDLER_FAILURE},
    {"in its timer", levelfixture::FAIL_IN_TIMER, 150, levelfixture::TIMER_FAILURE},
};

TEST_F(ModuleFaultTest, ALevelWhoseCodeFailsIsLeftWithAToastAndUnloaded) {
    for (const Failure& f : FAILURES) {
        SCOPED_TRACE(f.where);
        recorder.received.clear();
        levelfixture::clearRecords();
        play("level1");
        command(LEVEL_A, f.command);
        wait(f.thenMs);
        EXPECT_NE(host->currentLevel(), nullptr) << "left at the next turn, not inside the failing code";
        finishSlides();
        EXPECT_EQ(testsupport::takeContainedErrors(), std::vector<ContainedError>{errorOf("HostLevel_A", f.message)})
            << "its code was stopped at once: no second error";
        EXPECT_EQ(toasts(), std::vector<std::string>{failed("HostLevel_A")});
        EXPECT_EQ(record(LEVEL_A).disposes, 1);
        expectBackOnTheLevelSelect();
        closeTurns();
        EXPECT_FALSE(mapped("HostLevel_A"));
    }
    expectTheHostGoesOn();
}

// The level's timer keeps failing while the smart game runs over it: both go.
TEST_F(ModuleFaultTest, ALevelFailingUnderItsSmartGameLeavesWithIt) {
    playUnderTheSmartGame();
    command(LEVEL_A, levelfixture::FAIL_IN_TIMER);
    wait(150);
    finishSlides();
    EXPECT_EQ(testsupport::takeContainedErrors(),
              std::vector<ContainedError>{errorOf("HostLevel_A", levelfixture::TIMER_FAILURE)});
    EXPECT_EQ(record(GAME).disposes, 1);
    EXPECT_EQ(record(LEVEL_A).disposes, 1);
    expectBackOnTheLevelSelect();
    closeTurns();
    EXPECT_FALSE(mapped("HostSmartGame"));
    EXPECT_FALSE(mapped("HostLevel_A"));
}

TEST_F(ModuleFaultTest, ASmartGameWhoseCodeFailsGivesTheLevelBackWithALoss) {
    playUnderTheSmartGame();
    command(GAME, levelfixture::WIN);
    command(GAME, levelfixture::FAIL);
    finishSlides();
    EXPECT_EQ(testsupport::takeContainedErrors(),
              std::vector<ContainedError>{errorOf("HostSmartGame", levelfixture::HANDLER_FAILURE)});
    EXPECT_EQ(toasts(), std::vector<std::string>{failed("HostSmartGame")});
    EXPECT_EQ(host->currentSmartGame(), nullptr);
    EXPECT_EQ(host->uiStack()->length(), 2);
    EXPECT_EQ(record(LEVEL_A).smartGameResults, std::vector<bool>{true}) << "its last report counts";
    EXPECT_TRUE(host->currentLevel()->content()->stage()) << "the level is back";
    closeTurns();
    EXPECT_FALSE(mapped("HostSmartGame"));
}

// The finished level fails while the next one loads: it goes at once, the next one arrives.
TEST_F(ModuleFaultTest, AFinishedLevelFailingBeforeTheNextStartsGoesAtOnce) {
    play("level1");
    command(LEVEL_A, levelfixture::FAIL_IN_TIMER);
    command(LEVEL_A, levelfixture::NEXT);
    wait(150);
    EXPECT_EQ(host->preLevel, nullptr);
    EXPECT_EQ(record(LEVEL_A).disposes, 1);
    EXPECT_EQ(host->uiStack()->length(), 2);
    arrive();
    finishSlides();
    EXPECT_EQ(testsupport::takeContainedErrors(),
              std::vector<ContainedError>{errorOf("HostLevel_A", levelfixture::TIMER_FAILURE)});
    ASSERT_EQ(host->currentLevel(), host->getLevel("level2"));
    EXPECT_NE(host->currentLevel()->content(), nullptr);
    EXPECT_EQ(host->numChildren(), 2);
    host->exitLevel();
    finishSlides();
    expectBackOnTheLevelSelect();
}

struct BadFile {
    const char* what;
    const char* file;
    const char* bytes;  // written as the file, when not null
};
void PrintTo(const BadFile& f, std::ostream* out) { *out << f.what; }

class UnloadableFileTest : public ModuleFaultTest, public ::testing::WithParamInterface<BadFile> {
protected:
    // A third level whose file is the bad one.
    void SetUp() override {
        ModuleFaultTest::SetUp();
        if (GetParam().bytes) std::ofstream(path()) << GetParam().bytes;
        host->addLevel(std::make_shared<kit::LevelModule>("level3", GetParam().file));
    }
    void TearDown() override {
        ModuleFaultTest::TearDown();
        if (GetParam().bytes) std::filesystem::remove(path());
    }
    static std::string path() { return rt::ContentLoader::pathOf(std::string("swfs/") + GetParam().file); }
};

TEST_P(UnloadableFileTest, TheToastIsShownAndThePlayerIsBackOnTheLevelSelect) {
    host->enterLevel("level3");
    arrive();
    finishSlides();
    EXPECT_EQ(toasts(), std::vector<std::string>{unloadable(GetParam().file)});
    expectBackOnTheLevelSelect();
    closeTurns();
    EXPECT_FALSE(mapped(GetParam().file));
    expectTheHostGoesOn();
}

// After a step to the next level the finished one, which waited for it, goes too.
TEST_P(UnloadableFileTest, AfterAStepToItTheFinishedLevelGoesToo) {
    play("level2");
    command(LEVEL_B, levelfixture::NEXT);
    arrive();
    finishSlides();
    EXPECT_EQ(toasts(), std::vector<std::string>{unloadable(GetParam().file)});
    EXPECT_EQ(record(LEVEL_B).disposes, 1);
    expectBackOnTheLevelSelect();
    closeTurns();
    EXPECT_FALSE(mapped("HostLevel_B"));
}

INSTANTIATE_TEST_SUITE_P(Files, UnloadableFileTest,
                         ::testing::Values(BadFile{"missing", "HostLevel_Missing", nullptr},
                                           BadFile{"a root that is no module", "Fixture_001", nullptr},
                                           BadFile{"garbage", "HostLevel_Garbage", "\x7f" "ELF, or so it says"}),
                         [](const auto& info) { return std::string(info.param.file); });

}  // namespace

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "ModuleHostFixture.h"
#include "runtime/display/MovieClip.h"
#include "src/game/GameEvent.h"
#include "tests/support/ContainedErrors.h"

namespace {

class LevelModuleTest : public ModuleHostFixture {
protected:
    // A third level whose file is `file`.
    std::shared_ptr<kit::LevelModule> enterThird(const std::string& file) {
        host->addLevel(std::make_shared<kit::LevelModule>("level3", file));
        host->enterLevel("level3");
        return host->currentLevel();
    }
};

TEST_F(LevelModuleTest, LoadingScreenIsUpInsideThePushAndGivesWayToTheContent) {
    int starts = 0;
    host->getLevel("level1")->addEventListener(kit::GameEvent::LEVEL_START, [&](rt::Event&) { ++starts; });
    host->enterLevel("level1");
    auto holder = host->currentLevel();
    ASSERT_EQ(holder->numChildren(), 2);
    auto background = holder->getChildAt(0);
    auto spinner = std::dynamic_pointer_cast<rt::MovieClip>(holder->getChildAt(1));
    ASSERT_NE(spinner, nullptr);
    EXPECT_DOUBLE_EQ(background->width(), 512);
    EXPECT_DOUBLE_EQ(background->height(), 375);
    EXPECT_DOUBLE_EQ(spinner->x(), 256);
    EXPECT_DOUBLE_EQ(spinner->y(), 187.5);

    wait(kit::LoaderModule::LOAD_DELAY_MS - 1);
    EXPECT_EQ(record(LEVEL_A).made, 0);
    wait(1);
    nextTurn();
    ASSERT_NE(holder->content(), nullptr);
    EXPECT_EQ(holder->content()->moduleID(), LEVEL_A);
    EXPECT_EQ(record(LEVEL_A).arrivals, 1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(holder->numChildren(), 1);
    EXPECT_EQ(holder->getChildAt(0), holder->content());

    // A second holder shows the same loading screen.
    host->exitLevel();
    finishSlides();
    host->enterLevel("level2");
    EXPECT_EQ(host->currentLevel()->getChildAt(0), background);
    EXPECT_EQ(host->currentLevel()->getChildAt(1), spinner);
}

struct Unshowable {
    const char* file;
    const char* why;
};

class UnshowableFileTest : public LevelModuleTest, public ::testing::WithParamInterface<Unshowable> {};

// The host takes the holder away after the toast (see ModuleFaults_test).
TEST_P(UnshowableFileTest, GetsOneToastAndNothingArrives) {
    const char* file = GetParam().file;
    auto holder = enterThird(file);
    int starts = 0;
    holder->addEventListener(kit::GameEvent::LEVEL_START, [&](rt::Event&) { ++starts; });
    arrive();
    finishSlides();
    wait(5000);
    EXPECT_EQ(toasts(), std::vector<std::string>{std::string("模块加载失败：") + file});
    EXPECT_EQ(holder->content(), nullptr);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(host->currentLevel(), nullptr);
    closeTurns();
    EXPECT_FALSE(mapped(file));
}

INSTANTIATE_TEST_SUITE_P(Files, UnshowableFileTest,
                         ::testing::Values(Unshowable{"HostLevel_Missing", "no such file"},
                                           Unshowable{"Fixture_001", "a root that is no module"}),
                         [](const auto& info) { return std::string(info.param.file); });

// The holder itself takes the level off the stage on a reset and when the next level starts.
TEST_F(LevelModuleTest, ALevelThatThrowsWhileItGoesIsUnloadedAllTheSame) {
    struct Case {
        const char* how;
        const char* command;
    };
    for (const Case& c : {Case{"reset", levelfixture::RESET}, Case{"next level", levelfixture::NEXT}}) {
        SCOPED_TRACE(c.how);
        play("level1");
        auto holder = host->getLevel("level1");
        record(LEVEL_A) = levelfixture::Record();
        record(LEVEL_A).throwOnLeave = true;
        command(LEVEL_A, c.command);
        arrive();
        EXPECT_EQ(record(LEVEL_A).departures, 1);
        EXPECT_EQ(record(LEVEL_A).disposes, 1);
        record(LEVEL_A).throwOnLeave = false;
        EXPECT_EQ(testsupport::takeContainedErrors(),
                  (std::vector<testsupport::ContainedError>{{"swfs/HostLevel_A", "level fails leaving the stage"},
                                                            {"swfs/HostLevel_A", "level fails in dispose"}}))
            << "contained, not silent";
        EXPECT_TRUE(toasts().empty()) << "the level was on its way out";
        closeTurns();
        EXPECT_EQ(holder->numChildren(), holder->content() ? 1 : 0);
        EXPECT_NE(host->currentLevel()->content(), nullptr) << "the level after it has arrived";
        host->exitLevel();
        finishSlides();
        closeTurns();
        EXPECT_FALSE(mapped("HostLevel_A"));
        EXPECT_FALSE(mapped("HostLevel_B"));
    }
}

// The holder reaches the stage again before its second is over: the second starts again, and
// the file is loaded once.
TEST_F(LevelModuleTest, ArrivingAgainBeforeTheLoadLoadsOnce) {
    host->enterLevel("level1");
    auto holder = host->currentLevel();
    int starts = 0;
    holder->addEventListener(kit::GameEvent::LEVEL_START, [&](rt::Event&) { ++starts; });
    wait(500);
    auto page = holder->parent();
    page->removeChild(holder);
    page->addChild(holder);
    wait(kit::LoaderModule::LOAD_DELAY_MS - 1);
    EXPECT_EQ(record(LEVEL_A).made, 0) << "the second started again";
    wait(1);
    nextTurn();
    EXPECT_EQ(record(LEVEL_A).made, 1);
    wait(3000);
    EXPECT_EQ(record(LEVEL_A).made, 1);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(toasts().empty());
    ASSERT_NE(holder->content(), nullptr);
    EXPECT_NE(holder->content()->stage(), nullptr);
    int ticks = record(LEVEL_A).ticks;
    wait(1000);
    EXPECT_GT(record(LEVEL_A).ticks, ticks) << "the level runs";
}

TEST_F(LevelModuleTest, DisposedBeforeItsFileArrivesNothingArrives) {
    host->enterLevel("level1");
    auto holder = host->currentLevel();
    wait(500);
    holder->dispose();
    arrive();
    EXPECT_EQ(record(LEVEL_A).made, 0);
    EXPECT_EQ(holder->content(), nullptr);
}

// On iOS code may only come from the program, so the file joins the program's own symbols (its
// entry becomes visible to a global lookup); elsewhere it keeps them to itself. A file found by a
// global lookup stays loaded for the rest of the run, so this test has a file of its own.
struct Platform {
    const char* os;
    bool programDomain;
};

class ClassDomainTest : public LevelModuleTest, public ::testing::WithParamInterface<Platform> {
protected:
    std::string os() const override { return GetParam().os; }
};

TEST_P(ClassDomainTest, FollowsThePlatform) {
    enterThird("HostLevel_G");
    arrive();
    ASSERT_NE(host->currentLevel()->content(), nullptr);
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "rt_content_root") != nullptr, GetParam().programDomain);
}

INSTANTIATE_TEST_SUITE_P(Platforms, ClassDomainTest,
                         ::testing::Values(Platform{"Android 14", false}, Platform{"iPhone OS 17", true}),
                         [](const auto& info) { return std::string(info.param.programDomain ? "iOS" : "Android"); });

}  // namespace

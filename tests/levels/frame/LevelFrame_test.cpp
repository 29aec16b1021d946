/*
 * Loads the small level "FrameLevel" and checks what surrounds a level's own play: its music, the
 * Home button, the app wall button, the way it ends and what it leaves behind. The tests tap
 * objects by name, move time on with wait and compare the events the level reported. Quit and
 * complete exclude each other, and whichever comes first is reported once. A test that needs
 * another device sets it before loading.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "src/layout/GameInfo.h"
#include "src/modules/ad/AppStoreButton.h"
#include "src/property/PropertyManager.h"
#include "tests/levels/support/LevelScene.h"

namespace {

using Events = std::vector<std::string>;
const std::string QUIT = "ge_levelQuit";
const std::string COMPLETE = "ge_levelComplete";

class LevelFrameTest : public leveltest::LevelScene {
protected:
    // Found by its type, not by a name. The result is null when the level has no such button, so
    // tests check that first.
    std::shared_ptr<kit::AppStoreButton> appWallButton() const {
        return std::dynamic_pointer_cast<kit::AppStoreButton>(
            findWhere([](const rt::DisplayObject& o) { return dynamic_cast<const kit::AppStoreButton*>(&o); }));
    }
};

TEST_F(LevelFrameTest, ArrivesWithItsMusicItsFittedHomeAndTheAppWallButtonUnderIt) {
    load("FrameLevel");
    ASSERT_EQ(backend->sounding().size(), 1u);
    EXPECT_EQ(backend->sounding()[0].sound, "FrameLevel_sound_gameintro_bg");
    auto home = find("HomeBtn");
    EXPECT_DOUBLE_EQ(home->width(), 50);
    EXPECT_DOUBLE_EQ(home->height(), 50);
    auto button = appWallButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parent(), level());
    EXPECT_EQ(button->iconSize(), 40);
    EXPECT_DOUBLE_EQ(button->x(), 40);
    // The button's lower edge rests on the bottom of the design stage, which is 375 high.
    EXPECT_DOUBLE_EQ(button->y(), 375 - button->height());
    render("levels_frame_scene");
}

// A screen in pixels with its dpi, and the icon size in points expected on it.
struct Device {
    const char* name;
    int width, height;
    double dpi;
    int iconSize;
};

class AppWallButtonSize : public LevelFrameTest, public ::testing::WithParamInterface<Device> {};

// Home is drawn 62.5 wide: fitted, it is 62.5 x (the stretch down / the stretch across) wide.
TEST_P(AppWallButtonSize, IsFourFifthsOfHomeInPoints) {
    // For "Stretched" the stage of 512 x 375 is scaled by 2 across and 1.6 down, so Home is 62.5 x
    // 1.6 / 2 = 50 wide. Four fifths of that is 40 units or 80 pixels, and at density 320 / 160 =
    // 2 this makes 40 points.
    const Device& d = GetParam();
    useDevice(leveltest::phone(d.width, d.height, d.dpi));
    load("FrameLevel");
    ASSERT_NE(appWallButton(), nullptr);
    EXPECT_EQ(appWallButton()->iconSize(), d.iconSize);
}

// "Cut" is the case that does not come out even: 160 pixels at density 3 are 53.3 points, and the
// fraction is dropped.
INSTANTIATE_TEST_SUITE_P(Devices, AppWallButtonSize,
                         ::testing::Values(Device{"Stretched", 1024, 600, 320, 40},    // Home 50: 40, 80 px, density 2
                                           Device{"Unstretched", 1024, 750, 320, 50},  // Home 62.5: 50, 100 px
                                           Device{"LowDensity", 1024, 600, 160, 80},   // density 1
                                           Device{"Cut", 2048, 1200, 480, 53}),        // 40, 160 px, density 3
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelFrameTest, RunOnItsOwnItMeasuresTheDesignStageWithDebugOff) {
    forgetDevice();
    load("FrameLevel");
    EXPECT_DOUBLE_EQ(kit::GameInfo::stageOriginalWidth(), 512);
    EXPECT_DOUBLE_EQ(kit::GameInfo::stageOriginalHeight(), 375);
    EXPECT_FALSE(kit::GameInfo::debug());
    tap("Goal");
    wait(1500);
    EXPECT_EQ(reported(), Events{COMPLETE});
}

TEST_F(LevelFrameTest, HomeQuitsOnceAfterTheLevelsOwnTeardown) {
    load("FrameLevel");
    std::vector<bool> goalShownAtQuit;
    // Looks at Goal while the quit event is being handled; a look after the wait could not tell
    // which came first. The list's single entry also shows that the second tap sent no further
    // event.
    holder->addEventListener(QUIT, [&](rt::Event&) { goalShownAtQuit.push_back(find("Goal")->visible()); });
    tap("HomeBtn");
    tap("HomeBtn");
    wait(1000);
    EXPECT_EQ(reported(), Events{QUIT});
    EXPECT_EQ(goalShownAtQuit, std::vector<bool>{false});
}

TEST_F(LevelFrameTest, HomeWhileTheEndIsPendingQuitsAndTheEndNeverComes) {
    load("FrameLevel");
    tap("Goal");
    // The end comes 1500 ms after the tap on Goal, so Home is tapped while it is still 500 ms
    // away.
    wait(1000);
    tap("HomeBtn");
    wait(5000);
    EXPECT_EQ(reported(), Events{QUIT});
}

TEST_F(LevelFrameTest, FinishedLevelCompletesOnceAndItsStepsAndHomeStop) {
    load("FrameLevel");
    auto ticker = find("Ticker");
    wait(2000);
    EXPECT_DOUBLE_EQ(ticker->x(), 120);
    tap("Goal");
    tap("Goal");
    // Both taps on Goal are heard, yet the level completes only once.
    EXPECT_EQ(plays("FrameLevel_ding_fx"), 2);
    // 1499 ms and then one more pin the delay to the millisecond.
    wait(1499);
    EXPECT_EQ(reported(), Events{});
    wait(1);
    EXPECT_EQ(reported(), Events{COMPLETE});
    // The ticker's place is noted after the end, to show that neither its steps nor its way down
    // go on during the next five seconds.
    double stoppedAt = ticker->x(), loweredTo = ticker->y();
    EXPECT_GT(loweredTo, 330);
    tap("HomeBtn");
    wait(5000);
    EXPECT_EQ(reported(), Events{COMPLETE});
    EXPECT_DOUBLE_EQ(ticker->x(), stoppedAt);
    EXPECT_DOUBLE_EQ(ticker->y(), loweredTo);
}

// Home's properties are made by the level's own code: the registry must let go of them while that
// code is still there, or walking it after the unload would run code that is gone.
TEST_F(LevelFrameTest, UnloadedLevelLeavesNothingOfItsPropertiesInTheRegistry) {
    load("FrameLevel");
    std::size_t withLevel = kit::PropertyManager::size();
    // Makes the zero below mean something: a level that registered nothing would reach it as well.
    EXPECT_GE(withLevel, 2u);
    unload();
    EXPECT_EQ(kit::PropertyManager::size(), 0u);
    kit::PropertyManager::dispose();
}

TEST_F(LevelFrameTest, VoiceCuePlaysOneOfItsTwoKeysAsOftenAsTheOther) {
    load("FrameLevel");
    // With 400 even draws the standard deviation is the root of 400 x 0.5 x 0.5, that is 10. Five
    // of them reach from 150 to 250, and as the two counts add up to 400, two lower bounds are
    // enough.
    constexpr int TAPS = 400;
    for (int i = 0; i < TAPS; ++i) tap("Voice");
    int a = plays("FrameLevel_voice_a"), b = plays("FrameLevel_voice_b");
    EXPECT_EQ(a + b, TAPS);
    // Five standard deviations either side of one half.
    EXPECT_GT(a, 150);
    EXPECT_GT(b, 150);
}

}  // namespace

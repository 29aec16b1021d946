// The whole shell played through with a recording host: start, the level select, a level content
// file placed under the game's first level name, its completion and the well-done popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "runtime/display/MovieClip.h"
#include "src/data/IO.h"
#include "src/game/t/LevelItem.h"
#include "src/game/t/WellDoneBase.h"
#include "src/property/PropertyManager.h"
#include "tests/app/GameRun.h"

namespace {

using kit::LevelItem;

// The built fixture levels, under the names of the game's first two levels.
constexpr const char* LEVEL_1 = "LevelA";
constexpr const char* LEVEL_2 = "LevelB";

class MainFlowTest : public gametest::GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        levelfixture::clearRecords();
        placeContent("HostLevel_A", "QK_001");
        placeContent("HostLevel_B", "QK_002");
        host.install();
        start();
    }

    // The banner and scene-change requests the host has had, as "banner on", "banner off", "ad".
    std::vector<std::string> flowRequests() const {
        std::vector<std::string> out;
        for (const auto& m : host.received) {
            if (m.name == "LUMIVO_SHOW_SCENE_CHANGE_AD") out.push_back("ad");
            if (m.name == "LUMIVO_SET_BANNER_AD_VISIBLE")
                out.push_back(m.argument.asRecord().find("visible")->asBool() ? "banner on" : "banner off");
        }
        return out;
    }
    std::vector<std::string> requestsSince(std::size_t from) const {
        auto all = flowRequests();
        return {all.begin() + std::min(from, all.size()), all.end()};
    }

    // From the level select into level n: its loading screen, the load and the slide.
    void enterLevel(int n) { tap("level_" + std::to_string(n), 2000); }

    void finish(const char* level) {
        levelfixture::command(level, levelfixture::COMPLETE);
        harness.advance(1000);
        ASSERT_NE(kit::PropertyManager::getProperty(kit::WellDoneBase::PROPERTY_ID), nullptr) << "the popup is up";
    }

    // Two quick taps on a button of the popup: the second lands while it closes. (The screens
    // under the popup have buttons of the same names.)
    void doubleTap(const std::string& button) {
        auto property = kit::PropertyManager::getProperty(kit::WellDoneBase::PROPERTY_ID);
        ASSERT_NE(property, nullptr) << "the popup is up";
        auto popup = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(property->ui());
        auto art = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(popup->getChildAt(0));
        auto r = art->getChildByName(button)->getBounds(stage.get());
        rt::Point at{r.x + r.width / 2, r.y + r.height / 2};
        harness.pointer().click(at.x, at.y);
        harness.advance(100);
        harness.pointer().click(at.x, at.y);
        harness.advance(2000);
    }

    int frameOf(int level) {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(harness.pointer().find("level_" + std::to_string(level)));
        return clip ? clip->currentFrame() : 0;
    }

    static bool stored(int level) {
        rt::Value v = kit::IO::readData("level" + std::to_string(level) + "_completed");
        return v.isBool() && v.asBool();
    }
};

TEST_F(MainFlowTest, FinishingTheFirstLevelAndGoingHomeShowsItCompletedAndTheSecondOpen) {
    tap("start_mc");
    enterLevel(1);
    ASSERT_EQ(levelfixture::record(LEVEL_1).arrivals, 1);
    EXPECT_FALSE(stored(1));

    finish(LEVEL_1);
    EXPECT_TRUE(stored(1)) << "stored before the player leaves";
    EXPECT_NE(game->currentLevel(), nullptr) << "the level stays under the popup";

    doubleTap("home_mc");
    EXPECT_EQ(game->currentLevel(), nullptr);
    EXPECT_EQ(game->uiStack()->length(), 2) << "back on the level select, not further";
    EXPECT_EQ(levelfixture::record(LEVEL_1).disposes, 1);
    EXPECT_EQ(frameOf(1), LevelItem::COMPLETED_FRAME);
    EXPECT_EQ(frameOf(2), LevelItem::OPEN_FRAME);
    EXPECT_EQ(frameOf(3), LevelItem::LOCKED_FRAME);
    EXPECT_FALSE(stored(2));

    tap("home_mc");
    EXPECT_EQ(game->uiStack()->length(), 1);
    // Start-up, the level select, the level entered, the popup open and closed (it hides the
    // banner while it is up), the level left, back to the title screen.
    EXPECT_EQ(flowRequests(), (std::vector<std::string>{"banner off", "banner on", "ad", "banner off", "banner on",
                                                        "ad", "ad", "banner off"}));
    ASSERT_FALSE(host.received.empty());
    EXPECT_EQ(host.received.front().name, "LUMIVO_API_INIT");
}

TEST_F(MainFlowTest, ReplayReloadsTheLevelWithoutAnAdAndNextGoesOnWithExactlyOne) {
    tap("start_mc");
    enterLevel(1);
    finish(LEVEL_1);

    auto before = flowRequests().size();
    doubleTap("replay_mc");
    EXPECT_EQ(levelfixture::record(LEVEL_1).made, 2) << "reloaded once";
    EXPECT_EQ(levelfixture::record(LEVEL_1).arrivals, 2);
    EXPECT_EQ(requestsSince(before), std::vector<std::string>{"banner on"}) << "the popup's banner back, no ad";

    finish(LEVEL_1);
    before = flowRequests().size();
    doubleTap("next_mc");
    EXPECT_EQ(levelfixture::record(LEVEL_2).arrivals, 1) << "entered once";
    EXPECT_EQ(game->currentLevelIndex(), 2);
    EXPECT_EQ(levelfixture::record(LEVEL_1).disposes, 2) << "the finished level goes once the next has started";
    EXPECT_EQ(requestsSince(before), (std::vector<std::string>{"banner on", "ad"}));

    finish(LEVEL_2);
    EXPECT_TRUE(stored(2));
    doubleTap("home_mc");
    EXPECT_EQ(frameOf(1), LevelItem::COMPLETED_FRAME);
    EXPECT_EQ(frameOf(2), LevelItem::COMPLETED_FRAME);
    EXPECT_EQ(frameOf(3), LevelItem::OPEN_FRAME);
    EXPECT_EQ(levelfixture::record(LEVEL_2).disposes, 1);
}

// A level that asks for the next one twice, the second time while that one is still loading.
TEST_F(MainFlowTest, ALevelAskingForTheNextTwiceGoesOnOnce) {
    tap("start_mc");
    enterLevel(1);
    auto before = flowRequests().size();
    levelfixture::command(LEVEL_1, levelfixture::NEXT);
    harness.advance(100);
    levelfixture::command(LEVEL_1, levelfixture::NEXT);
    harness.advance(2000);
    EXPECT_EQ(game->currentLevelIndex(), 2);
    EXPECT_EQ(levelfixture::record(LEVEL_2).arrivals, 1);
    EXPECT_EQ(levelfixture::record(LEVEL_1).disposes, 1);
    EXPECT_EQ(requestsSince(before), std::vector<std::string>{"ad"});
    finish(LEVEL_2);
    EXPECT_TRUE(stored(2));
    EXPECT_FALSE(stored(3));
}

}  // namespace

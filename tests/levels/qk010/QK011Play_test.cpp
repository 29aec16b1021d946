// The puppy care level played with a finger on the virtual clock: a bath of six chained tools,
// then the doctor's six.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "tests/levels/support/LevelScene.h"
#include "tests/levels/support/SpotSparkle.h"

namespace {

using Events = std::vector<std::string>;
using Steps = std::vector<std::pair<const char*, const char*>>;

const Steps BATH = {{"tool_1", "dirty_1_1$1"}, {"tool_1", "dirty_1_2$1"}, {"tool_2", "dirty_2_1$1"},
                    {"tool_3", "dirty_3_1$1"}, {"tool_4", "dirty_4_1$1"}, {"tool_5", "dirty_5_1$1"},
                    {"tool_6", "dirty_6_1$1"}};
const Steps DOCTOR = {{"tool_1", "dirty_1_3$1"}, {"tool_2", "dirty_2_3$1"}, {"tool_3", "dirty_3_3$1"},
                      {"tool_4", "dirty_4_3$1"}, {"tool_4", "dirty_4_4$1"}, {"tool_5", "dirty_5_3$1"},
                      {"tool_6", "dirty_6_3$1"}};

class QK011Play : public leveltest::LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        load("QK_010", "level7");
    }

    std::shared_ptr<rt::MovieClip> spot(const std::string& name) const { return findAs<rt::MovieClip>(name); }
    // The tool of that name in the group of that pass (both groups use the same names).
    std::shared_ptr<rt::MovieClip> tool(const std::string& group, const std::string& name) const {
        auto g = findAs<rt::DisplayObjectContainer>(group);
        return std::dynamic_pointer_cast<rt::MovieClip>(g->getChildByName(name));
    }
    static bool clean(const rt::MovieClip& spot) { return spot.currentFrame() == spot.totalFrames(); }

    // Drags the tool onto the spot and waits frame by frame until the spot is clean.
    void cleanWith(const std::string& group, const std::string& toolName, const std::string& spotName) {
        drag(tool(group, toolName), spot(spotName));
        for (int i = 0; i < 120 && !clean(*spot(spotName)); ++i) frames(1);
        ASSERT_TRUE(clean(*spot(spotName))) << toolName << " of " << group << " did not clean " << spotName;
    }
    // Plays the steps, letting each tool fade back in before the next drag.
    void play(const std::string& group, const Steps& steps) {
        for (const auto& [toolName, spotName] : steps) {
            cleanWith(group, toolName, spotName);
            wait(400);
        }
    }
    int voiceCues() const { return plays("QK011_enter_guo_fx") + plays("QK011_sound_drink_fx"); }
};

TEST_F(QK011Play, TheBathThenTheDoctorEachToolInTurnAndTheLevelEndsAtTheLastSpot) {
    EXPECT_FALSE(find("tools2")->visible());
    EXPECT_FALSE(find("dirtys2")->visible());
    EXPECT_EQ(tool("tools1", "tool_2")->currentFrame(), 2) << "tool 2 waits for tool 1";
    render("levels_qk010_start");

    drag(tool("tools1", "tool_2"), spot("dirty_2_1$1"));
    wait(1000);
    EXPECT_EQ(spot("dirty_2_1$1")->currentFrame(), 1) << "a waiting tool cannot be picked up";

    play("tools1", {BATH.begin(), BATH.end() - 1});
    EXPECT_EQ(voiceCues(), 5);
    auto [toolName, last] = BATH.back();
    cleanWith("tools1", toolName, last);
    EXPECT_TRUE(find("tools2")->visible()) << "the second pass comes with the last spot";
    EXPECT_TRUE(find("dirtys2")->visible());
    EXPECT_FALSE(find("tools1")->visible());
    EXPECT_FALSE(find("dirtys1")->visible());
    EXPECT_EQ(tool("tools2", "tool_1")->currentFrame(), 1);
    EXPECT_EQ(tool("tools2", "tool_2")->currentFrame(), 2) << "the chain starts again";
    wait(1400);
    render("levels_qk010_doctor");

    play("tools2", {DOCTOR.begin(), DOCTOR.end() - 1});
    std::tie(toolName, last) = DOCTOR.back();
    drag(tool("tools2", toolName), spot(last));
    while (!clean(*spot(last))) {
        EXPECT_EQ(reported(), Events{});
        frames(1);
    }
    EXPECT_EQ(reported(), Events{"ge_levelComplete"}) << "no wait after the last spot";
    // Each finished tool but the last of a pass: the last one of the bath finds spots of its
    // number in the doctor's pass, and the level stops listening at the end.
    EXPECT_EQ(voiceCues(), 10);
    render("levels_qk010_all_clean");
}

TEST_F(QK011Play, SecondPassToolsAnswerAtOnceWhileThePanelIsAwayFromHalfASecondToOnePointThree) {
    play("tools1", {BATH.begin(), BATH.end() - 1});
    auto [toolName, last] = BATH.back();
    cleanWith("tools1", toolName, last);
    auto panel = find("ToolAssets");
    double width = panel->width();
    auto first = tool("tools2", "tool_1");
    double restY = first->y();
    rt::Point at = centreOf(*first);
    pointer().press(at.x, at.y);
    pointer().move(at.x, at.y + 30);
    EXPECT_GT(first->y(), restY + 10) << "the new first tool is picked up as the panel leaves";
    pointer().release(at.x, at.y + 30);
    wait(250);
    EXPECT_LT(panel->x(), 0);
    EXPECT_GT(panel->x(), -width);
    wait(300);
    EXPECT_DOUBLE_EQ(panel->x(), -width);
    wait(200);
    EXPECT_DOUBLE_EQ(panel->x(), -width);
    wait(600);
    EXPECT_DOUBLE_EQ(panel->x(), 0);
}

TEST_F(QK011Play, HomeTappedTwiceQuitsOnceAndCareEndsWithIt) {
    cleanWith("tools1", "tool_1", "dirty_1_1$1");
    tap("HomeBtn");
    tap("HomeBtn");
    EXPECT_EQ(reported(), Events{"ge_levelQuit"});
    cleanWith("tools1", "tool_1", "dirty_1_2$1");
    wait(2000);
    EXPECT_EQ(reported(), Events{"ge_levelQuit"});
    EXPECT_EQ(voiceCues(), 0) << "the level no longer hears its care module";
}

TEST_F(QK011Play, ACleanedSpotSparklesWhereItsDirtWas) {
    rt::Rectangle dirt = spot("dirty_1_1$1")->getBounds(nullptr);
    cleanWith("tools1", "tool_1", "dirty_1_1$1");
    leveltest::expectSparkleOver(*stage, dirt);
    frames(3);
    render("levels_qk010_sparkle");
}

// Looked at in the picture: the finished sponge rests faded like the tools still to come, the
// comb is bright, and no tool carries a padlock.
TEST_F(QK011Play, AFinishedToolRestsLikeAToolStillToCome) {
    play("tools1", {BATH.begin(), BATH.begin() + 2});
    EXPECT_EQ(tool("tools1", "tool_1")->currentFrame(), 2);
    EXPECT_EQ(tool("tools1", "tool_2")->currentFrame(), 1);
    render("levels_qk010_first_tool_done");
}

}  // namespace
